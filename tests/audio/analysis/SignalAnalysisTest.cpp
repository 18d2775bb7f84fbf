// The pieces of voice analysis on generated signals: loudness normalisation, voice activity, the pitch
// curve and the alignment by dynamic time warping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SyntheticVoice.h"
#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/Dtw.h"
#include "audio/analysis/PitchTrack.h"
#include "audio/analysis/VoiceActivity.h"
#include "audio/analysis/VoiceComparison.h"

namespace yx::test {
namespace {

// A sine whose frequency glides from `fromHz` to `toHz` (exponentially) over `ms`, at the analysis rate.
std::vector<float> sweep(double fromHz, double toHz, int ms) {
    const int count = kAnalysisRate * ms / 1000;
    std::vector<float> samples(static_cast<std::size_t>(count));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double hz = fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / count);
        phase += 2 * std::numbers::pi * hz / kAnalysisRate;
        samples[static_cast<std::size_t>(i)] = static_cast<float>(0.3 * std::sin(phase));
    }
    return samples;
}

TEST(PitchCurveTest, ToneSweepRisesAndFollowsTheFrequency) {
    const std::vector<float> samples = sweep(120, 360, 1000);
    const std::vector<float> curve = pitchCurve(samples);
    ASSERT_EQ(curve.size(), frameLevelsDb(samples).size());
    // Away from the edges every frame is voiced, near the sweep's frequency at its centre, and rising.
    const int count = static_cast<int>(curve.size());
    int falls = 0;
    for (int k = 5; k < count - 5; ++k) {
        const double expected = 120 * std::pow(3.0, static_cast<double>(k) / count);
        ASSERT_GT(curve[static_cast<std::size_t>(k)], 0) << "frame " << k;
        EXPECT_NEAR(curve[static_cast<std::size_t>(k)], expected, expected * 0.03) << "frame " << k;
        if (curve[static_cast<std::size_t>(k)] < curve[static_cast<std::size_t>(k - 1)])
            ++falls;
    }
    EXPECT_EQ(falls, 0);
}

TEST(PitchCurveTest, SilenceAndNoiseAreUnvoiced) {
    std::vector<float> noise(kAnalysisRate);
    std::uint32_t state = 12345;
    for (float& s : noise) {
        state = state * 1664525u + 1013904223u;
        s = 0.2f * (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f);
    }
    for (const auto& samples : {std::vector<float>(kAnalysisRate, 0.0f), noise}) {
        const std::vector<float> curve = pitchCurve(samples);
        const auto voiced = std::count_if(curve.begin(), curve.end(), [](float hz) { return hz > 0; });
        EXPECT_LT(voiced, static_cast<long>(curve.size()) / 20);
    }
}

// `ms` of silence, at the analysis rate.
std::vector<float> pause(int ms) {
    return std::vector<float>(static_cast<std::size_t>(kAnalysisRate * ms / 1000), 0.0f);
}

TEST(PitchCurveTest, RunsFarFromTheVoiceAreLeftUnvoiced) {
    // A voice at 150 Hz, then after a pause a short run at 600 Hz, two octaves above it (the tracker
    // catching a breath or a fricative at the end of a word).
    std::vector<float> samples = sweep(150, 150, 600);
    for (const auto& part : {pause(100), sweep(600, 600, 60), pause(200)})
        samples.insert(samples.end(), part.begin(), part.end());
    const std::vector<float> curve = pitchCurve(samples);
    const int voiceEnd = 60;  // frames of the 150 Hz part
    for (int k = 5; k < voiceEnd - 5; ++k)
        EXPECT_NEAR(curve[static_cast<std::size_t>(k)], 150, 5) << "frame " << k;
    for (std::size_t k = voiceEnd + 2; k < curve.size(); ++k)
        EXPECT_EQ(curve[k], 0) << "frame " << k;
}

TEST(PitchCurveTest, ALowVoiceIsHeardDownToAnOctaveUnderItsMiddle) {
    // A word that starts low for 150 ms and goes on 450 ms higher up: the low start is heard at its pitch
    // while it lies within an octave of the voice's middle, also under the floor every voice is heard from.
    struct Case {
        const char* name;
        double startHz;
        double restHz;
        bool startHeard;
    };
    const Case cases[] = {
        {"a start above the common floor", 75, 115, true},
        {"a low voice's start under the common floor", 60, 90, true},
        {"a start an octave and a half under the voice", 45, 110, false},
    };
    for (const Case& c : cases) {
        std::vector<float> samples = sweep(c.startHz, c.startHz, 150);
        for (const auto& part : {sweep(c.restHz, c.restHz, 450), pause(100)})
            samples.insert(samples.end(), part.begin(), part.end());
        const std::vector<float> curve = pitchCurve(samples);
        for (int k = 4; k < 12; ++k) {
            if (c.startHeard)
                EXPECT_NEAR(curve[static_cast<std::size_t>(k)], c.startHz, c.startHz * 0.03)
                    << c.name << ", frame " << k;
            else
                EXPECT_EQ(curve[static_cast<std::size_t>(k)], 0) << c.name << ", frame " << k;
        }
        for (int k = 20; k < 55; ++k)
            EXPECT_NEAR(curve[static_cast<std::size_t>(k)], c.restHz, c.restHz * 0.03)
                << c.name << ", frame " << k;
    }
}

TEST(LoudnessTest, NormalisationBringsLevelsTogether) {
    struct Case {
        const char* name;
        double syllableMs;
        double quieterDb;
    };
    // The second case is shorter than one 400 ms gating block of EBU R 128.
    for (const Case& c : {Case{"word", 180, -30}, Case{"short", 60, -20}}) {
        SCOPED_TRACE(c.name);
        VoiceShape voice;
        voice.syllableMs = c.syllableMs;
        voice.leadMs = 20;
        std::vector<float> loud = monoAt(syntheticVoice(voice), kAnalysisRate);
        std::vector<float> quiet = monoAt(louder(syntheticVoice(voice), c.quieterDb), kAnalysisRate);
        const double before = loudnessLufs(loud, kAnalysisRate) - loudnessLufs(quiet, kAnalysisRate);
        EXPECT_NEAR(before, -c.quieterDb, 1.0);
        normaliseLoudness(loud, kAnalysisRate, kAnalysisLoudness);
        normaliseLoudness(quiet, kAnalysisRate, kAnalysisLoudness);
        EXPECT_NEAR(loudnessLufs(loud, kAnalysisRate), loudnessLufs(quiet, kAnalysisRate), 1.0);
        EXPECT_NEAR(loudnessLufs(quiet, kAnalysisRate), kAnalysisLoudness, 1.0);
    }
}

TEST(LoudnessTest, SilenceHasNoLoudnessAndStaysSilent) {
    std::vector<float> silence(kAnalysisRate, 0.0f);
    EXPECT_TRUE(std::isinf(loudnessLufs(silence, kAnalysisRate)));
    EXPECT_TRUE(std::isinf(loudnessLufs({}, kAnalysisRate)));
    normaliseLoudness(silence, kAnalysisRate, kAnalysisLoudness);
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0.0f; }));
}

TEST(AnalysisSignalTest, StereoAt44100BecomesMonoAtTheAnalysisRate) {
    const PcmBuffer tone = makeTone(440, 500, 44100, 2);
    const std::vector<float> mono = monoAt(tone, kAnalysisRate);
    EXPECT_NEAR(static_cast<double>(mono.size()), kAnalysisRate / 2.0, 2);
    const std::vector<float> curve = pitchCurve(mono);
    EXPECT_NEAR(curve[curve.size() / 2], 440, 5);
}

TEST(VoiceActivityTest, SpanCoversTheVoiceAndLeavesOutTheSilenceAround) {
    VoiceShape voice;
    voice.leadMs = 500;
    const AnalysisSignal signal = makeAnalysisSignal(syntheticVoice(voice));
    const VoiceSpan span = findVoice(frameLevelsDb(signal.samples));
    ASSERT_FALSE(span.empty());
    // The voice lies from 500 ms to 1400 ms; its soft edges may be trimmed by a few frames.
    EXPECT_NEAR(span.first, 50, 5);
    EXPECT_NEAR(span.last, 140, 5);
}

TEST(VoiceActivityTest, SilenceAndSteadyNoiseHoldNoVoice) {
    std::vector<float> hiss(kAnalysisRate);
    std::uint32_t state = 99;
    for (float& s : hiss) {
        state = state * 1664525u + 1013904223u;
        s = 0.01f * (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f);
    }
    normaliseLoudness(hiss, kAnalysisRate, kAnalysisLoudness);  // room noise, brought up like a take
    EXPECT_TRUE(findVoice(frameLevelsDb(std::vector<float>(kAnalysisRate, 0.0f))).empty());
    EXPECT_TRUE(findVoice(frameLevelsDb(hiss)).empty());
    EXPECT_TRUE(findVoice({}).empty());
}

TEST(DtwTest, StretchedCopyAlignsAlongTheScaledDiagonal) {
    constexpr double kStretch = 1.4;
    VoiceShape voice;
    const VoiceFeatures model = analyseVoice(syntheticVoice(voice));
    voice.stretch = kStretch;
    const VoiceFeatures take = analyseVoice(syntheticVoice(voice));
    ASSERT_TRUE(model.hasVoice && take.hasVoice);
    const double ratio = static_cast<double>(take.frames()) / model.frames();
    EXPECT_NEAR(ratio, kStretch, 0.1);

    const DtwAlignment alignment = alignByDtw(model.mfcc, take.mfcc);
    ASSERT_FALSE(alignment.path.empty());
    EXPECT_EQ(alignment.path.front(), std::make_pair(0, 0));
    EXPECT_EQ(alignment.path.back(), std::make_pair(model.frames() - 1, take.frames() - 1));
    const double tolerance = 0.06 * take.frames();
    for (const auto& [i, j] : alignment.path)
        ASSERT_NEAR(j, i * ratio, tolerance) << "model frame " << i;
    for (std::size_t k = 1; k < alignment.path.size(); ++k) {
        const auto [i0, j0] = alignment.path[k - 1];
        const auto [i1, j1] = alignment.path[k];
        ASSERT_TRUE(i1 - i0 <= 1 && j1 - j0 <= 1 && i1 + j1 > i0 + j0) << "step " << k;
    }
}

TEST(DtwTest, IdenticalSequencesAlignOnTheDiagonalAtNoDistance) {
    const VoiceFeatures voice = analyseVoice(syntheticVoice({}));
    const DtwAlignment alignment = alignByDtw(voice.mfcc, voice.mfcc);
    EXPECT_DOUBLE_EQ(alignment.meanDistance, 0.0);
    for (const auto& [i, j] : alignment.path)
        ASSERT_EQ(i, j);
    EXPECT_TRUE(alignByDtw(voice.mfcc, FeatureMatrix{}).path.empty());
}

}  // namespace
}  // namespace yx::test
