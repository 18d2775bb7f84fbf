/*
 * Tests the in-place FFT against a direct DFT, and the BandAnalyzer that turns interleaved 16-bit
 * PCM into one level per band, each between 0 and 1. Synthetic stereo sines from stereoSine go
 * into the analyzer, and loudestBand picks the band with the highest level. The checks are that
 * low tones land below high ones, that full scale reads near 1, and that a quieter tone drops by
 * its decibels measured against kFloorDb. Other cases cover empty and all-zero input, mono, short
 * blocks and unusual band counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio/BandAnalyzer.h"
#include "audio/Fft.h"

namespace yx {
namespace {

// Each sine sample is written twice, making interleaved stereo frames. An amplitude of 1.0 peaks
// at 32767; a 200 Hz tone at 44100 Hz repeats every 220.5 frames.
std::vector<std::int16_t> stereoSine(float hz, float amplitude, int frames, int rate = 44100) {
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(
            std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi_v<float> * hz * i / rate)));
        pcm.push_back(s);
        pcm.push_back(s);
    }
    return pcm;
}

// The band of `analyzer` whose level is highest.
int loudestBand(const std::vector<float>& levels) {
    // max_element returns the first maximum, so on a tie the lower band index wins.
    return static_cast<int>(std::max_element(levels.begin(), levels.end()) - levels.begin());
}

TEST(Fft, MatchesTheDirectTransform) {
    std::vector<std::complex<float>> data(16);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = {std::sin(0.7f * i) + 0.3f * static_cast<float>(i % 3), std::cos(1.3f * i)};
    std::vector<std::complex<float>> expected(data.size());
    for (std::size_t k = 0; k < data.size(); ++k)
        for (std::size_t n = 0; n < data.size(); ++n)
            expected[k] += data[n] * std::polar(1.0f, -2 * std::numbers::pi_v<float> * k * n / 16);
    fftInPlace(data);
    for (std::size_t k = 0; k < data.size(); ++k) {
        EXPECT_NEAR(data[k].real(), expected[k].real(), 1e-4) << k;
        EXPECT_NEAR(data[k].imag(), expected[k].imag(), 1e-4) << k;
    }
}

TEST(Fft, LeavesSizesThatAreNoPowerOfTwoAlone) {
    // Three is not a power of two, so fftInPlace must hand the data back untouched.
    std::vector<std::complex<float>> data{{1, 0}, {2, 0}, {3, 0}};
    const auto before = data;
    fftInPlace(data);
    EXPECT_EQ(data, before);
}

TEST(BandAnalyzer, SilenceAndNoSoundGiveZeroLevels) {
    BandAnalyzer analyzer(44100, 16);
    // The empty block and the 4096 zero samples must each still give 16 levels, every one exactly
    // 0.
    for (const auto& pcm : {std::vector<std::int16_t>{}, std::vector<std::int16_t>(4096, 0)}) {
        const auto levels = analyzer.bands(pcm, 2);
        ASSERT_EQ(levels.size(), 16u);
        for (float l : levels)
            EXPECT_EQ(l, 0.0f);
    }
}

TEST(BandAnalyzer, AToneLightsItsOwnBandAtItsLoudness) {
    BandAnalyzer analyzer(44100, 16);
    const auto low = analyzer.bands(stereoSine(200, 1.0f, 2048), 2);
    const auto high = analyzer.bands(stereoSine(5000, 1.0f, 2048), 2);
    EXPECT_LT(loudestBand(low), loudestBand(high));
    EXPECT_NEAR(low[loudestBand(low)], 1.0f, 0.05f) << "full scale reaches the top";
    const auto quiet = analyzer.bands(stereoSine(200, 0.01f, 2048), 2);  // −40 dB
    // 20·log10(0.01) = −40 dB. The expected level assumes a linear scale on which full scale reads
    // 1 and kFloorDb decibels below it reads 0.
    EXPECT_NEAR(quiet[loudestBand(low)], 1.0f - 40.0f / BandAnalyzer::kFloorDb, 0.05f);
    EXPECT_LT(low[15], 0.5f) << "the top band stays low for a 200 Hz tone";
}

TEST(BandAnalyzer, ShortBlocksAndMonoAreAccepted) {
    BandAnalyzer analyzer(44100, 8);
    std::vector<std::int16_t> mono;
    for (int i = 0; i < 300; ++i)
        mono.push_back(static_cast<std::int16_t>(i % 2 ? 20000 : -20000));
    const auto levels = analyzer.bands(mono, 1);
    ASSERT_EQ(levels.size(), 8u);
    EXPECT_GT(levels[7], 0.5f) << "a tone at the Nyquist frequency lands in the top band";
}

TEST(BandAnalyzer, AnyBandCountGivesThatManyLevelsInRange) {
    // The counts run from 1 up to 600 on a 1024-frame block, and each one must give exactly that
    // many levels, all within [0, 1].
    for (int bands : {1, 2, 16, 40, 511, 600}) {
        SCOPED_TRACE(bands);
        BandAnalyzer analyzer(44100, bands);
        const auto levels = analyzer.bands(stereoSine(1000, 1.0f, 1024), 2);
        ASSERT_EQ(static_cast<int>(levels.size()), bands);
        for (float l : levels) {
            EXPECT_GE(l, 0.0f);
            EXPECT_LE(l, 1.0f);
        }
    }
}

TEST(BandAnalyzer, RisingTonesMoveUpTheBands) {
    BandAnalyzer analyzer(44100, 24);
    int previous = -1;
    // Each step triples the frequency until it reaches 20000 Hz, and the loudest band must rise
    // strictly at every step.
    for (float hz : {100.0f, 300.0f, 900.0f, 2700.0f, 8100.0f, 20000.0f}) {
        const int band = loudestBand(analyzer.bands(stereoSine(hz, 0.5f, 1024), 2));
        EXPECT_GT(band, previous) << hz;
        previous = band;
    }
}

}  // namespace
}  // namespace yx
