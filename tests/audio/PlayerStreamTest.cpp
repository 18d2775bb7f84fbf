#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/Player.h"
#include "audio/SampleRateConverter.h"

namespace yx {
namespace {

std::unique_ptr<StreamedSound> streamed(const QByteArray& bytes) {
    return std::make_unique<StreamedSound>(AudioReader::openMemory(bytes, "clip"));
}

// Renders blocks of a tone (never silent for a whole block) up to the first silent block.
std::vector<float> renderToEnd(Player& player, int channels, int blockFrames = 441) {
    std::vector<float> all;
    std::vector<float> block(static_cast<size_t>(blockFrames) * channels);
    for (int i = 0; i < 10000; ++i) {
        std::fill(block.begin(), block.end(), 0.0f);
        player.renderAdd(block.data(), blockFrames);
        all.insert(all.end(), block.begin(), block.end());
        if (std::all_of(block.begin(), block.end(), [](float s) { return s == 0.0f; }))
            break;
    }
    return all;
}

class StreamedStart : public ::testing::TestWithParam<double> {};

// A long clip starts after decoding only its first blocks; its end still comes at its whole length.
TEST_P(StreamedStart, FirstBlockDecodesOnlyTheStartAndTheEndComesOnTime) {
    static const QByteArray longClip = encodeMp3(makeTone(440, 20000));
    ManualClock clock;
    int ends = 0;
    Player player(clock, 44100, 2, [&] { ++ends; });
    player.load(streamed(longClip));
    ASSERT_TRUE(player.isLoaded());
    EXPECT_EQ(player.sound()->decoded().frames(), 0);
    EXPECT_NEAR(player.sound()->durationMs(), 20000, 30);

    player.setTempoPercent(GetParam());
    player.play();
    std::vector<float> block(2 * 441, 0.0f);
    player.renderAdd(block.data(), 441);
    EXPECT_GT(*std::max_element(block.begin(), block.end()), 0.1f);  // the tone is heard at once
    EXPECT_LT(player.sound()->decoded().frames(), 44100 / 2);

    const double lengthMs = player.sound()->durationMs() / (1 + GetParam() / 100);
    clock.advance(static_cast<qint64>(std::ceil(lengthMs)) - 1);
    EXPECT_EQ(ends, 0);
    clock.advance(1);
    EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Tempi, StreamedStart, ::testing::Values(0.0, 50.0, -50.0));

// Without a tempo change the first 10 ms block waits for no more than its own frames: two MP3 frames of
// 1152 at most, at the clip's rate or converted to another.
TEST(StreamedFirstBlock, DecodesOnlyTheFramesItNeeds) {
    static const QByteArray clip = encodeMp3(makeTone(440, 20000));
    for (const int outputRate : {44100, 48000, 22050}) {
        SCOPED_TRACE(outputRate);
        ManualClock clock;
        Player player(clock, outputRate, 2, [] {});
        player.load(streamed(clip));
        player.play();
        const int blockFrames = outputRate / 100;
        std::vector<float> block(2 * static_cast<size_t>(blockFrames), 0.0f);
        player.renderAdd(block.data(), blockFrames);
        EXPECT_GT(*std::max_element(block.begin(), block.end()), 0.1f);
        EXPECT_LE(player.sound()->decoded().frames(), 2 * 1152);
    }
}

struct Format {
    const char* name;
    QByteArray bytes;
    int outRate;
    int outChannels;
};

class StreamedOutput : public ::testing::TestWithParam<Format> {};

// Block by block, the player gives what decoding the whole sound and converting it at once gives.
TEST_P(StreamedOutput, EqualsTheWholeSoundConvertedToTheOutput) {
    const Format f = GetParam();
    const PcmBuffer expected = convertPcm(decodeMemory(f.bytes, "clip"), f.outRate, f.outChannels);
    ManualClock clock;
    Player player(clock, f.outRate, f.outChannels, {});
    player.load(streamed(f.bytes));
    player.play();
    const std::vector<float> rendered = renderToEnd(player, f.outChannels, 500);
    ASSERT_GE(rendered.size(), expected.samples.size());
    for (size_t i = 0; i < expected.samples.size(); ++i)
        ASSERT_NEAR(rendered[i], expected.samples[i], 1e-4f) << "at " << i;
    for (size_t i = expected.samples.size(); i < rendered.size(); ++i)
        ASSERT_EQ(rendered[i], 0.0f) << "after the end, at " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StreamedOutput,
    ::testing::Values(Format{"mp3_same_format", encodeMp3(makeTone(440, 1500)), 44100, 2},
                      Format{"wav_22050_mono_to_stereo", encodeWav(makeTone(300, 900, 22050, 1)), 44100, 2},
                      Format{"wav_48000_to_44100_mono", encodeWav(makeTone(300, 700, 48000, 2)), 44100, 1},
                      Format{"mp3_to_48000", encodeMp3(makeTone(440, 800)), 48000, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A tempo set while the sound plays at normal speed applies to the rest of the stream.
TEST(StreamedTempo, TempoSetMidStreamShortensTheRest) {
    ManualClock clock;
    Player player(clock, 44100, 1, {});
    player.load(std::make_unique<StreamedSound>(makeTone(440, 2000, 44100, 1)));
    player.play();
    std::vector<float> half(22050, 0.0f);
    player.renderAdd(half.data(), 22050);  // the first 0.5 s at normal speed
    player.setTempoPercent(50);            // the remaining 1.5 s take 1 s
    const std::vector<float> rest = renderToEnd(player, 1);
    qint64 lastSound = 0;
    for (size_t i = 0; i < rest.size(); ++i)
        if (std::fabs(rest[i]) > 1e-3f)
            lastSound = static_cast<qint64>(i);
    EXPECT_NEAR(lastSound, 44100, 44100 * 0.05);
}

}  // namespace
}  // namespace yx
