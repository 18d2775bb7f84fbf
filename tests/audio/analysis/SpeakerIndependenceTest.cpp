// The comparison heard with other speakers: a vowel said by a voice with a longer or shorter vocal tract
// and another pitch than the model's, and the pitch hint that names the mora where the pitch falls.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "SyntheticVoice.h"
#include "audio/analysis/AccentMorae.h"
#include "audio/analysis/VoiceComparison.h"

namespace yx::test {
namespace {

constexpr Vowel kVowels[] = {kVowelA, kVowelI, kVowelU, kVowelE, kVowelO};

// One vowel as a kana is said: 250 ms, by a speaker whose formants lie `tract` times the model's and whose
// pitch is `pitch` times the model's.
PcmBuffer vowelBy(const Vowel& vowel, double tract, double pitch) {
    VoiceShape voice;
    voice.syllables = {{vowel.f1 * tract, vowel.f2 * tract, vowel.f3 * tract}};
    voice.syllableMs = 250;
    voice.pitch = [pitch](double u) { return pitch * 120 * std::exp2(-2.0 / 12 * u); };
    return syntheticVoice(voice);
}

// Another speaker: formants `tract` times the model's, pitch `pitch` times the model's.
struct Speaker {
    const char* name;
    double tract;
    double pitch;
};

TEST(SpeakerIndependenceTest, AnotherSpeakersSameVowelOutscoresTheOtherVowels) {
    for (const Speaker& speaker :
         {Speaker{"longer tract, lower", 0.88, 0.8}, Speaker{"shorter tract, higher", 1.15, 1.7},
          Speaker{"much shorter tract, high", 1.22, 2.0}}) {
        for (std::size_t m = 0; m < std::size(kVowels); ++m) {
            const VoiceFeatures model = analyseVoice(vowelBy(kVowels[m], 1.0, 1.0));
            int same = 0;
            for (std::size_t t = 0; t < std::size(kVowels); ++t) {
                const int score =
                    compareVoices(model, analyseVoice(vowelBy(kVowels[t], speaker.tract, speaker.pitch)))
                        .score;
                if (t == m) {
                    same = score;
                    EXPECT_GE(score, 60) << speaker.name << ", vowel " << m;
                }
            }
            for (std::size_t t = 0; t < std::size(kVowels); ++t) {
                if (t == m)
                    continue;
                const int score =
                    compareVoices(model, analyseVoice(vowelBy(kVowels[t], speaker.tract, speaker.pitch)))
                        .score;
                EXPECT_LT(score, same) << speaker.name << ", model " << m << ", take " << t;
            }
        }
    }
}

// The same sound with its high frequencies raised: each sample less 0.95 of the one before, which lifts
// 3 kHz some 16 dB over 300 Hz (as a brighter voice or a cheap microphone does).
PcmBuffer withHighsRaised(PcmBuffer pcm) {
    for (std::size_t i = pcm.samples.size(); i-- > 1;)
        pcm.samples[i] -= 0.95f * pcm.samples[i - 1];
    return pcm;
}

TEST(SpeakerIndependenceTest, ABrighterVoiceStillMatchesItsOwnVowelAboveTheOthers) {
    for (const Speaker& speaker :
         {Speaker{"same tract and pitch", 1.0, 1.0}, Speaker{"shorter tract, higher", 1.12, 1.5}}) {
        for (std::size_t m = 0; m < std::size(kVowels); ++m) {
            const VoiceFeatures model = analyseVoice(vowelBy(kVowels[m], 1.0, 1.0));
            std::array<int, std::size(kVowels)> scores{};
            for (std::size_t t = 0; t < std::size(kVowels); ++t)
                scores[t] = compareVoices(model, analyseVoice(withHighsRaised(
                                                     vowelBy(kVowels[t], speaker.tract, speaker.pitch))))
                                .score;
            EXPECT_GE(scores[m], 60) << speaker.name << ", vowel " << m;
            for (std::size_t t = 0; t < std::size(kVowels); ++t) {
                if (t != m) {
                    EXPECT_LT(scores[t], scores[m]) << speaker.name << ", model " << m << ", take " << t;
                }
            }
        }
    }
}

// `pcm` (a voice after `leadMs` of silence) with an aspiration of `ms` just before its voice, as loud as the
// voice: noise resonating around 3 kHz, as a k is released into a vowel.
PcmBuffer withAspirationBefore(PcmBuffer pcm, double leadMs, double ms) {
    const auto voiceStart = static_cast<std::size_t>(leadMs * pcm.sampleRate / 1000);
    const auto noiseStart = voiceStart - static_cast<std::size_t>(ms * pcm.sampleRate / 1000);
    const auto meanPower = [&pcm](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        return sum / static_cast<double>(to - from);
    };
    const double voicePower = meanPower(voiceStart, pcm.samples.size() - voiceStart);
    // White noise through a two-pole resonator: y[n] = x[n] + 2r cos(θ) y[n-1] - r² y[n-2].
    constexpr double kResonanceHz = 3000, kPoleRadius = 0.97;
    const double feedback = 2 * kPoleRadius * std::cos(2 * std::numbers::pi * kResonanceHz / pcm.sampleRate);
    std::uint32_t state = 11;
    double y1 = 0, y2 = 0;
    for (std::size_t i = noiseStart; i < voiceStart; ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = 2 * static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 1;
        const double y = white + feedback * y1 - kPoleRadius * kPoleRadius * y2;
        y2 = y1;
        y1 = y;
        pcm.samples[i] = static_cast<float>(y);
    }
    const double gain = std::sqrt(voicePower / meanPower(noiseStart, voiceStart));
    for (std::size_t i = noiseStart; i < voiceStart; ++i)
        pcm.samples[i] = static_cast<float>(gain * pcm.samples[i]);
    return pcm;
}

TEST(SpeakerIndependenceTest, ALoudAspirationBeforeTheVowelCostsLittle) {
    // One voice releases a k into the vowel with a long, loud aspiration, the model's k is short and soft
    // (here: none at all): the take still counts as the model's vowel, well above every other vowel.
    constexpr double kLeadMs = 300;  // the silence before the voice in vowelBy
    constexpr double kAspirationMs = 100;
    int sum = 0;
    for (std::size_t m = 0; m < std::size(kVowels); ++m) {
        const VoiceFeatures model = analyseVoice(vowelBy(kVowels[m], 1.0, 1.0));
        const int aspirated =
            compareVoices(model, analyseVoice(withAspirationBefore(vowelBy(kVowels[m], 1.0, 1.0), kLeadMs,
                                                                   kAspirationMs)))
                .score;
        EXPECT_GE(aspirated, 75) << "vowel " << m;
        sum += aspirated;
        for (std::size_t t = 0; t < std::size(kVowels); ++t) {
            if (t != m) {
                EXPECT_LT(compareVoices(model, analyseVoice(vowelBy(kVowels[t], 1.0, 1.0))).score, aspirated)
                    << "model " << m << ", take " << t;
            }
        }
    }
    EXPECT_GE(sum / static_cast<int>(std::size(kVowels)), 88);
}

// Three morae of one vowel each, the pitch high (`high`) or low on each, by a speaker `pitch` times the
// model's.
PcmBuffer threeMorae(std::array<bool, 3> high, double pitch) {
    VoiceShape voice;
    voice.syllables = {kVowelA, kVowelI, kVowelO};
    voice.pitch = [high, pitch](double u) {
        const auto mora = std::min<std::size_t>(2, static_cast<std::size_t>(u * 3));
        return pitch * (high[mora] ? 150.0 : 110.0);
    };
    return syntheticVoice(voice);
}

TEST(SpeakerIndependenceTest, ThePitchHintNamesTheMoraAfterWhichEachFalls) {
    const std::array<bool, 3> headHigh{true, false, false}, middleHigh{false, true, false},
        rising{false, true, true};
    struct Case {
        const char* name;
        std::array<bool, 3> model;
        ModelMorae morae;
        std::array<bool, 3> take;
        QString hint;  // empty: no accent hint
    };
    const ModelMorae fromContour{3, {}};
    const ModelMorae middleAccent{3, {false, true, false}};
    const Case cases[] = {
        {"same fall, read from the clip", middleHigh, fromContour, middleHigh, {}},
        {"same fall, from the accent", middleHigh, middleAccent, middleHigh, {}},
        {"earlier fall", middleHigh, fromContour, headHigh, "声调：示范在第2拍后下降，你的读音在第1拍后下降"},
        {"no fall", middleHigh, middleAccent, rising, "声调：示范在第2拍后下降，你的读音没有下降"},
        {"a fall where the model has none", rising, fromContour, headHigh,
         "声调：示范没有下降，你的读音在第1拍后下降"},
        // The accent outweighs the clip: the model clip rises, the course says it falls after mora 2.
        {"the accent over the clip", rising, middleAccent, rising,
         "声调：示范在第2拍后下降，你的读音没有下降"},
    };
    for (const Case& c : cases) {
        const VoiceComparison result = compareVoices(analyseVoice(threeMorae(c.model, 1.0)),
                                                     analyseVoice(threeMorae(c.take, 1.6)), c.morae);
        const QStringList texts = result.hintTexts();
        const auto accentHint = std::find_if(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith(QStringLiteral("声调"));
        });
        if (c.hint.isEmpty()) {
            EXPECT_EQ(accentHint, texts.end()) << c.name << ": " << texts.join(u' ').toStdString();
            EXPECT_GE(result.score, 80) << c.name;
        } else {
            ASSERT_NE(accentHint, texts.end()) << c.name << ": " << texts.join(u' ').toStdString();
            EXPECT_EQ(*accentHint, c.hint) << c.name;
        }
    }
}

// Three morae of one vowel each by a speaker whose low pitch is `lowHz`, each mora `semitones[m]` above it,
// the whole word sinking by `sinking` semitones from its start to its end (declination), said `stretch`
// times the model's length.
PcmBuffer sinkingMorae(std::array<double, 3> semitones, double lowHz, double sinking, double stretch) {
    VoiceShape voice;
    voice.syllables = {kVowelA, kVowelI, kVowelO};
    voice.stretch = stretch;
    voice.pitch = [semitones, lowHz, sinking](double u) {
        const auto mora = std::min<std::size_t>(2, static_cast<std::size_t>(u * 3));
        return lowHz * std::exp2((semitones[mora] - sinking * u) / 12);
    };
    return syntheticVoice(voice);
}

TEST(SpeakerIndependenceTest, TheAccentHintSpeaksOnlyWhenTheTakeFallsClearlyElsewhere) {
    const std::array<double, 3> headHigh{5, 0, 0}, middleHigh{0, 5, 0}, restHigh{0, 5, 5}, flat{0, 0, 0};
    const ModelMorae fromContour{3, {}};
    struct Case {
        const char* name;
        std::array<double, 3> model;
        ModelMorae morae;
        std::array<double, 3> take;
        double takeSinking;
        QString hint;  // empty: no pitch hint at all
    };
    const ModelMorae restHighAccent{3, {false, true, true}}, headHighAccent{3, {true, false, false}},
        middleHighAccent{3, {false, true, false}};
    // The model says the word at 120 Hz, sinking 1 semitone; the take is a lower voice (85 Hz), a fifth
    // faster, most often sinking 4 semitones through the word as a low or tired voice does.
    const Case cases[] = {
        {"no fall in the word, read from the clip", restHigh, fromContour, restHigh, 4, {}},
        {"no fall in the word, from the accent", restHigh, restHighAccent, restHigh, 4, {}},
        {"fall after mora 1, from the accent", headHigh, headHighAccent, headHigh, 4, {}},
        {"fall after mora 2, read from the clip", middleHigh, fromContour, middleHigh, 4, {}},
        {"a fall a mora early", middleHigh, fromContour, headHigh, 4,
         "声调：示范在第2拍后下降，你的读音在第1拍后下降"},
        {"a fall where the model has none", restHigh, restHighAccent, middleHigh, 4,
         "声调：示范没有下降，你的读音在第2拍后下降"},
        {"a take on one note against an accented model", middleHigh, middleHighAccent, flat, 0,
         "声调：示范在第2拍后下降，你的读音没有下降"},
    };
    for (const Case& c : cases) {
        const VoiceComparison result =
            compareVoices(analyseVoice(sinkingMorae(c.model, 120, 1, 1.0)),
                          analyseVoice(sinkingMorae(c.take, 85, c.takeSinking, 0.8)), c.morae);
        const QStringList texts = result.hintTexts();
        const QStringList pitchHints = texts.filter(QRegularExpression(
            QStringLiteral("^(声调|%1|%2)")
                .arg(hintText(VoiceHint::PitchDirection), hintText(VoiceHint::FlatPitch))));
        if (c.hint.isEmpty()) {
            EXPECT_TRUE(pitchHints.isEmpty()) << c.name << ": " << texts.join(u' ').toStdString();
        } else {
            EXPECT_EQ(pitchHints.value(0), c.hint) << c.name << ": " << texts.join(u' ').toStdString();
        }
    }
}

TEST(SpeakerIndependenceTest, ALowVoiceWhoseLowMoraeSitNearTheFloorGetsItsFallNamed) {
    // The take is a low voice: its low morae at 60 Hz, under the pitch every voice is heard from, its high
    // ones 7 semitones above; the model says the word at 120 Hz. Unheard, the low morae would leave too few
    // to tell one fall from another, and a wrong accent would pass without a word.
    const std::array<double, 3> headHigh{5, 0, 0}, restHigh{0, 5, 5};
    const ModelMorae fromContour{3, {}}, headHighAccent{3, {true, false, false}},
        restHighAccent{3, {false, true, true}};
    struct Case {
        const char* name;
        std::array<double, 3> model;
        ModelMorae morae;
        std::array<double, 3> take;
        QString hint;  // empty: no accent hint
    };
    const std::array<double, 3> takeRising{0, 7, 7}, takeMiddleHigh{0, 7, 0}, takeHeadHigh{7, 0, 0};
    const Case cases[] = {
        {"no fall against a fall after mora 1, read from the clip", headHigh, fromContour, takeRising,
         "声调：示范在第1拍后下降，你的读音没有下降"},
        {"no fall against a fall after mora 1, from the accent", headHigh, headHighAccent, takeRising,
         "声调：示范在第1拍后下降，你的读音没有下降"},
        {"a fall after mora 2 against one after mora 1", headHigh, headHighAccent, takeMiddleHigh,
         "声调：示范在第1拍后下降，你的读音在第2拍后下降"},
        {"its own fall after mora 1", headHigh, headHighAccent, takeHeadHigh, {}},
        {"its own word without a fall", restHigh, restHighAccent, takeRising, {}},
    };
    for (const Case& c : cases) {
        const VoiceComparison result = compareVoices(analyseVoice(sinkingMorae(c.model, 120, 1, 1.0)),
                                                     analyseVoice(sinkingMorae(c.take, 60, 1, 0.9)), c.morae);
        const QStringList texts = result.hintTexts();
        const QStringList accentHints = texts.filter(QRegularExpression(QStringLiteral("^声调")));
        if (c.hint.isEmpty())
            EXPECT_TRUE(accentHints.isEmpty()) << c.name << ": " << texts.join(u' ').toStdString();
        else
            EXPECT_EQ(accentHints.value(0).toStdString(), c.hint.toStdString())
                << c.name << ": " << texts.join(u' ').toStdString();
    }
}

TEST(AccentMoraeTest, HighMoraeFollowTheAccentAndAParticleAfterIt) {
    struct Case {
        const char* reading;
        WordAccent accent;
        int count;
        std::vector<bool> high;
    };
    const Case cases[] = {
        {"はしが", {{2, 1}}, 3, {true, false, false}},
        {"はしが", {{2, 2}}, 3, {false, true, false}},
        {"はしが", {{2, 0}}, 3, {false, true, true}},
        {"あめ", {{2, 1}}, 2, {true, false}},
        {"あめ", {}, 2, {}},                              // accent unknown: read from the clip
        {"あめ", {{3, 2}}, 2, {}},                        // more morae than the reading: unknown
        {"きょうは", {{2, 1}}, 3, {true, false, false}},  // きょ is one mora
    };
    for (const Case& c : cases) {
        const ModelMorae morae = modelMoraeOf(QString::fromUtf8(c.reading), c.accent);
        EXPECT_EQ(morae.count, c.count) << c.reading;
        EXPECT_EQ(morae.high, c.high) << c.reading;
    }
}

}  // namespace
}  // namespace yx::test
