// The score and hints of a take against a model, on speech-like generated voices.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SyntheticVoice.h"
#include "audio/analysis/VoiceComparison.h"

namespace yx::test {
namespace {

using Hints = std::vector<VoiceHint>;

// `ms` of noise at amplitude `level`; the default level of 0 gives true zeros, since every sample
// is multiplied by `level`.
PcmBuffer silence(int ms, float level = 0) {
    PcmBuffer pcm;
    pcm.channels = 1;
    pcm.samples.assign(static_cast<std::size_t>(pcm.sampleRate * ms / 1000), 0.0f);
    // A fixed seed for this linear congruential generator makes each call produce the same noise,
    // so results repeat from run to run.
    std::uint32_t state = 7;
    for (float& s : pcm.samples) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 lie in [0, 1); less 0.5 and times `level`, each sample lies in
        // [-level/2, level/2). For level 0.002 no sample exceeds 0.001 in size.
        s = level * (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f);
    }
    return pcm;
}

// The same buffer as both model and take must score at least 95, give no hints and yield pitch
// curves that are equal frame by frame.
TEST(VoiceComparisonTest, VoiceAgainstItselfScoresFullWithoutHints) {
    const PcmBuffer voice = syntheticVoice({});
    const VoiceComparison result = compareVoices(voice, voice);
    ASSERT_TRUE(result.compared);
    EXPECT_GE(result.score, 95);
    EXPECT_TRUE(result.hints.empty());
    // The take's curve is drawn against the model's, so the two must have one length before they
    // are compared frame by frame.
    ASSERT_EQ(result.takePitchHz.size(), result.modelPitchHz.size());
    for (std::size_t i = 0; i < result.modelPitchHz.size(); ++i)
        ASSERT_FLOAT_EQ(result.takePitchHz[i], result.modelPitchHz[i]) << "frame " << i;
}

// Each case changes only the recording or the speaker, not what is said: gain, rate and channels
// with a longer lead, register, or tempo. Each must still score 85 or more with no hints.
TEST(VoiceComparisonTest, SameVoiceRecordedDifferentlyStillScoresHigh) {
    const PcmBuffer model = syntheticVoice({});
    struct Case {
        const char* name;
        VoiceShape take;
        double gainDb;
    };
    VoiceShape stereo48k;
    stereo48k.sampleRate = 48000;
    stereo48k.channels = 2;
    stereo48k.leadMs = 800;
    VoiceShape lowerVoice;  // five semitones lower throughout: the movement is the same
    // 120 × 2^(-5/12) ≈ 89.9, so a base of 90 Hz keeps the default rise and fall of 5 semitones,
    // only lower.
    lowerVoice.pitch = [](double u) { return 90 * std::exp2(5.0 / 12 * std::sin(std::numbers::pi * u)); };
    VoiceShape slower;
    slower.stretch = 1.2;
    for (const Case& c :
         {Case{"quieter by 8 dB", {}, -8}, Case{"stereo at 48 kHz, more silence", stereo48k, 0},
          Case{"lower voice", lowerVoice, 0}, Case{"20 % slower", slower, 0}}) {
        SCOPED_TRACE(c.name);
        const VoiceComparison result = compareVoices(model, louder(syntheticVoice(c.take), c.gainDb));
        EXPECT_GE(result.score, 85);
        EXPECT_TRUE(result.hints.empty()) << result.hintTexts().join(' ').toStdString();
    }
}

// The takes are 2 s of zeros, 2 s of faint noise and an empty buffer. Each is still compared,
// scores 0, gets only the no-voice hint and keeps a pitch curve as long as the model's.
TEST(VoiceComparisonTest, NoVoiceInTheTakeScoresZeroWithTheSilenceHint) {
    const PcmBuffer model = syntheticVoice({});
    for (const PcmBuffer& take : {silence(2000), silence(2000, 0.002f), PcmBuffer{}}) {
        const VoiceComparison result = compareVoices(model, take);
        ASSERT_TRUE(result.compared);
        EXPECT_EQ(result.score, 0);
        EXPECT_EQ(result.hints, Hints{VoiceHint::NoVoice});
        EXPECT_EQ(result.hintTexts(), QStringList{"没有录到声音"});
        EXPECT_EQ(result.takePitchHz.size(), result.modelPitchHz.size());
    }
}

// Without a voice in the model there is nothing to score against, so `compared` stays false with
// score 0 and no hints.
TEST(VoiceComparisonTest, ModelWithoutVoiceGivesNoComparison) {
    const VoiceComparison result = compareVoices(silence(1000), syntheticVoice({}));
    EXPECT_FALSE(result.compared);
    EXPECT_EQ(result.score, 0);
    EXPECT_TRUE(result.hints.empty());
}

// Each take differs from the default model in one way. Its hint must be among at most two, and its
// score must stay below 90.
TEST(VoiceComparisonTest, EachFaultGivesItsHint) {
    const PcmBuffer model = syntheticVoice({});
    VoiceShape flat;
    flat.pitch = [](double) { return 130.0; };
    VoiceShape falling;
    falling.pitch = [](double u) { return 150 * std::exp2(-6.0 / 12 * u); };  // falls where the model rises
    VoiceShape slow;
    slow.stretch = 1.6;
    VoiceShape fast;
    fast.stretch = 0.6;
    VoiceShape otherVowels;
    otherVowels.syllables = {kVowelI, kVowelA, kVowelO, kVowelI, kVowelU};
    struct Case {
        const char* name;
        PcmBuffer take;
        VoiceHint hint;
    };
    for (const Case& c : {Case{"flat", syntheticVoice(flat), VoiceHint::FlatPitch},
                          Case{"falling", syntheticVoice(falling), VoiceHint::PitchDirection},
                          Case{"slow", syntheticVoice(slow), VoiceHint::TooSlow},
                          Case{"fast", syntheticVoice(fast), VoiceHint::TooFast},
                          Case{"quiet", louder(model, -15), VoiceHint::TooQuiet},
                          Case{"other vowels", syntheticVoice(otherVowels), VoiceHint::DifferentSound}}) {
        SCOPED_TRACE(c.name);
        const VoiceComparison result = compareVoices(model, c.take);
        EXPECT_NE(std::find(result.hints.begin(), result.hints.end(), c.hint), result.hints.end())
            << result.hintTexts().join(' ').toStdString();
        EXPECT_LE(result.hints.size(), 2u);
        // A take 15 dB quieter is otherwise the model itself, so its bound of 101 leaves its score
        // free; the other faults must cost points.
        EXPECT_LT(result.score, c.hint == VoiceHint::TooQuiet ? 101 : 90);
    }
}

// Two syllables of A against two of I, with the same pitch and timing: the score is at most 50 and
// the first hint names the sound.
TEST(VoiceComparisonTest, DifferentVowelsScoreLow) {
    VoiceShape a;
    a.syllables = {kVowelA, kVowelA};
    VoiceShape i;
    i.syllables = {kVowelI, kVowelI};
    const VoiceComparison result = compareVoices(syntheticVoice(a), syntheticVoice(i));
    EXPECT_LE(result.score, 50);
    EXPECT_EQ(result.hints.front(), VoiceHint::DifferentSound);
}

TEST(VoiceComparisonTest, HintTableIsChinese) {
    EXPECT_EQ(hintText(VoiceHint::TooFast), "说得太快");
    EXPECT_EQ(hintText(VoiceHint::TooSlow), "说得太慢");
    EXPECT_EQ(hintText(VoiceHint::FlatPitch), "音调起伏不足");
    EXPECT_EQ(hintText(VoiceHint::PitchDirection), "音高走向不同");
    EXPECT_EQ(hintText(VoiceHint::TooQuiet), "声音太小");
    EXPECT_EQ(hintText(VoiceHint::NoVoice), "没有录到声音");
}

}  // namespace
}  // namespace yx::test
