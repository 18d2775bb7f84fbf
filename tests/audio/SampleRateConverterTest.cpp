/*
 * Checks convertPcm and the streaming SampleRateConverter on float PcmBuffers. measuredHz and peak
 * read back the frequency and level of tones made by makeTone after conversion. A parameterised
 * suite covers up- and down-sampling, channel changes and same-format conversions. Other tests pin
 * the exact channel mixing, check that feeding process in uneven blocks and then a final call
 * equals a whole-buffer conversion, and check that empty input and a zero rate or channel count
 * are handled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/SampleRateConverter.h"
#include "core/Error.h"

namespace yx {
namespace {

// The tone's frequency from the rising zero crossings of channel 0, away from the edges.
double measuredHz(const PcmBuffer& pcm) {
    // For 1000 frames the scan covers frames 100 to 899.
    const qint64 from = pcm.frames() / 10, to = pcm.frames() - pcm.frames() / 10;
    qint64 first = -1, last = -1;
    int crossings = 0;
    for (qint64 i = from + 1; i < to; ++i) {
        const float a = pcm.samples[static_cast<size_t>((i - 1) * pcm.channels)];
        const float b = pcm.samples[static_cast<size_t>(i * pcm.channels)];
        // Frame i starts at index i·channels, so a and b are channel 0. Only
        // negative-to-non-negative steps count, one per period.
        if (a < 0.0f && b >= 0.0f) {
            if (first < 0)
                first = i;
            else
                ++crossings;
            last = i;
        }
    }
    // Crossings after the first each close one period, so Hz = periods·rate / frames spanned. At
    // 44100 Hz a 440 Hz period is about 100.2 frames.
    return crossings * static_cast<double>(pcm.sampleRate) / static_cast<double>(last - first);
}

float peak(const PcmBuffer& pcm) {
    float p = 0.0f;
    for (float s : pcm.samples)
        p = std::max(p, std::fabs(s));
    return p;
}

struct Conversion {
    int inRate, inChannels, outRate, outChannels;
};

class ConvertPcm : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConvertPcm, KeepsLengthFrequencyAndLevel) {
    const Conversion c = GetParam();
    // A one-second tone at amplitude 0.5, the level that peak must find again after conversion.
    const PcmBuffer in = makeTone(440, 1000, c.inRate, c.inChannels, 0.5f);
    const PcmBuffer out = convertPcm(in, c.outRate, c.outChannels);
    EXPECT_EQ(out.sampleRate, c.outRate);
    EXPECT_EQ(out.channels, c.outChannels);
    // The output must hold only whole frames.
    EXPECT_EQ(out.samples.size() % static_cast<size_t>(c.outChannels), 0u);
    // The length in time is kept to within a frame or two of the output.
    EXPECT_NEAR(static_cast<double>(out.frames()), static_cast<double>(in.frames()) * c.outRate / c.inRate,
                2.0);
    EXPECT_NEAR(measuredHz(out), 440.0, 1.0);
    EXPECT_NEAR(peak(out), 0.5f, 0.02f);
}

// The cases include six-fold upsampling (8000 to 48000), halving with a downmix, and two
// conversions at an unchanged 44100 rate, one of them mono to stereo.
INSTANTIATE_TEST_SUITE_P(RatesAndChannels, ConvertPcm,
                         ::testing::Values(Conversion{22050, 1, 44100, 2}, Conversion{44100, 2, 22050, 1},
                                           Conversion{48000, 2, 44100, 2}, Conversion{8000, 1, 48000, 1},
                                           Conversion{44100, 2, 44100, 2}, Conversion{44100, 1, 44100, 2},
                                           Conversion{11025, 2, 44100, 2}));

TEST(SampleRateConverter, MonoIsDuplicatedAndStereoAveraged) {
    PcmBuffer mono;
    mono.sampleRate = 22050;
    mono.channels = 1;
    mono.samples = {0.1f, -0.2f, 0.3f, 0.4f};
    const PcmBuffer stereo = convertPcm(mono, 22050, 2);
    // Each mono sample appears once in the left and once in the right channel.
    EXPECT_EQ(stereo.samples, (std::vector<float>{0.1f, 0.1f, -0.2f, -0.2f, 0.3f, 0.3f, 0.4f, 0.4f}));

    PcmBuffer lr;
    lr.sampleRate = 22050;
    lr.channels = 2;
    lr.samples = {0.5f, 0.1f, -0.4f, 0.0f};
    const PcmBuffer down = convertPcm(lr, 22050, 1);
    ASSERT_EQ(down.samples.size(), 2u);
    // Each output sample is the mean of its frame: (0.5 + 0.1)/2 = 0.3 and (−0.4 + 0.0)/2 = −0.2.
    EXPECT_FLOAT_EQ(down.samples[0], 0.3f);
    EXPECT_FLOAT_EQ(down.samples[1], -0.2f);

    // Converted in rate as well, both sides of a duplicated mono sound stay identical.
    const PcmBuffer up = convertPcm(makeTone(300, 200, 16000, 1), 44100, 2);
    ASSERT_GT(up.frames(), 0);
    for (qint64 i = 0; i < up.frames(); ++i)
        ASSERT_EQ(up.samples[static_cast<size_t>(2 * i)], up.samples[static_cast<size_t>(2 * i + 1)]);
}

// Fed in uneven blocks, the streaming converter gives what a whole-buffer conversion gives.
TEST(SampleRateConverter, BlockByBlockMatchesWholeBuffer) {
    const PcmBuffer in = makeTone(440, 700, 22050, 1);
    const PcmBuffer whole = convertPcm(in, 44100, 2);
    SampleRateConverter converter(22050, 1, 44100, 2);
    std::vector<float> streamed;
    // The listed blocks add up to 15117 frames. The min clamps each one to what is left, and any
    // remainder goes to the final call.
    const qint64 blocks[] = {1, 17, 1000, 4096, 3, 10000};
    qint64 at = 0;
    for (qint64 n : blocks) {
        n = std::min(n, in.frames() - at);
        converter.process(in.samples.data() + at, n, false, streamed);
        at += n;
    }
    // The final call passes true to mark the end of input; only after it must the streamed length
    // equal the whole-buffer conversion.
    converter.process(in.samples.data() + at, in.frames() - at, true, streamed);
    ASSERT_EQ(streamed.size(), whole.samples.size());
    for (size_t i = 0; i < streamed.size(); ++i)
        ASSERT_NEAR(streamed[i], whole.samples[i], 1e-5f) << "at " << i;
}

TEST(SampleRateConverter, EmptyInputAndBadFormats) {
    PcmBuffer empty;
    empty.sampleRate = 22050;
    empty.channels = 1;
    const PcmBuffer out = convertPcm(empty, 44100, 2);
    EXPECT_TRUE(out.samples.empty());
    // A zero sample rate or channel count makes the constructor throw Error.
    EXPECT_THROW(SampleRateConverter(0, 2, 44100, 2), Error);
    EXPECT_THROW(SampleRateConverter(44100, 0, 44100, 2), Error);
}

}  // namespace
}  // namespace yx
