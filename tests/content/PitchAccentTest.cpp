#include <gtest/gtest.h>

#include "content/PitchAccent.h"

namespace yx {
namespace {

// High (H) or low (L) for each mora and then the particle that follows.
QString pattern(const AccentPhrase& phrase) {
    QString marks;
    for (int i = 0; i <= phrase.morae; ++i)
        marks += isHighMora(phrase, i) ? u'H' : u'L';
    return marks;
}

TEST(PitchAccent, HighAndLowMoraeFollowTheAccentType) {
    const struct {
        AccentPhrase phrase;
        const char* marks;  // the morae, then the particle
    } cases[] = {
        {{2, 1}, "HLL"},    // 箸が
        {{2, 2}, "LHL"},    // 橋が
        {{2, 0}, "LHH"},    // 端が
        {{4, 3}, "LHHLL"},  // 先生が
        {{4, 0}, "LHHHH"},  // 日本語が
        {{1, 1}, "HL"},     // 木が
        {{1, 0}, "LH"},     // 日が
    };
    for (const auto& c : cases)
        EXPECT_EQ(pattern(c.phrase), QString::fromLatin1(c.marks)) << c.phrase.morae << "/" << c.phrase.type;
}

TEST(PitchAccent, TypesTextJoinsPhrases) {
    EXPECT_EQ(accentTypesText({}), QString());
    EXPECT_EQ(accentTypesText({{2, 2}}), QStringLiteral("2"));
    EXPECT_EQ(accentTypesText({{2, 2}, {3, 0}}), QStringLiteral("2+0"));
}

TEST(PitchAccent, MoraeJoinSmallKanaAndCountSokuonAndLongVowels) {
    const struct {
        const char* kana;
        QStringList morae;
    } cases[] = {
        {"はし", {"は", "し"}},
        {"きょう", {"きょ", "う"}},
        {"がっこう", {"が", "っ", "こ", "う"}},
        {"コーヒー", {"コ", "ー", "ヒ", "ー"}},
        {"しんぶん", {"し", "ん", "ぶ", "ん"}},
        {"ティー", {"ティ", "ー"}},
        {"は し。", {"は", "し"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitMorae(QString::fromUtf8(c.kana)), c.morae) << c.kana;
}

}  // namespace
}  // namespace yx
