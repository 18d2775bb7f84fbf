/*
 * Tests the pitch-accent helpers. They cover the high or low mark of each mora of an AccentPhrase
 * {morae, type} and of the particle after it, and how phrase types are joined into text. They also
 * cover splitting kana into morae and locating those morae in text, the "type/morae" storage form
 * joined with '+', and turning katakana into hiragana.
 */
#include <gtest/gtest.h>

#include "content/PitchAccent.h"

namespace yx {
namespace {

// High (H) or low (L) for each mora and then the particle that follows.
QString pattern(const AccentPhrase& phrase) {
    // Runs to morae inclusive, so there is one extra mark for the particle; a 2-mora phrase gives
    // three marks.
    QString marks;
    for (int i = 0; i <= phrase.morae; ++i)
        marks += isHighMora(phrase, i) ? u'H' : u'L';
    return marks;
}

// The cases show the rule. Type 0 rises after the first mora and stays high onto the particle.
// Type 1 starts high and drops after mora 1. Any other type n rises after the first mora and drops
// after mora n; for example {4, 3} gives LHHLL.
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

// Only the types are joined, with '+'; the mora counts are left out, and an empty list gives an
// empty string.
TEST(PitchAccent, TypesTextJoinsPhrases) {
    EXPECT_EQ(accentTypesText({}), QString());
    EXPECT_EQ(accentTypesText({{2, 2}}), QStringLiteral("2"));
    EXPECT_EQ(accentTypesText({{2, 2}, {3, 0}}), QStringLiteral("2+0"));
}

// A small kana joins the mora before it, while っ, ー and ん each count as one mora. Spaces and
// punctuation are dropped, so "は し。" gives two morae.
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

TEST(PitchAccent, MoraSpansPointIntoTheText) {
    const QString text = QStringLiteral("先生 (せんせい)");
    const QList<MoraSpan> spans = moraSpans(text);
    // Kanji, spaces and brackets get no span, so only the four kana count. In the text, せ is at
    // UTF-16 index 4, after 先, 生, the space and the bracket, and い is at index 7.
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[0], (MoraSpan{4, 1}));
    EXPECT_EQ(spans[3], (MoraSpan{7, 1}));
    // A small kana after a gap is a mora of its own rather than part of one across the gap.
    EXPECT_EQ(moraSpans(u"きょう"), (QList<MoraSpan>{{0, 2}, {2, 1}}));
    EXPECT_EQ(moraSpans(u"き ょ"), (QList<MoraSpan>{{0, 1}, {2, 1}}));
}

// The storage form writes each phrase as type/morae. Surrounding spaces are trimmed, and an empty
// string parses to an empty accent.
TEST(PitchAccent, StorageTextRoundTripsAndRefusesMalformedText) {
    const WordAccent two{{4, 3}, {2, 0}};
    EXPECT_EQ(accentStorageText(two), QStringLiteral("3/4+0/2"));
    EXPECT_EQ(parseAccentStorageText(accentStorageText(two)), two);
    EXPECT_EQ(parseAccentStorageText(u""), WordAccent{});
    EXPECT_EQ(parseAccentStorageText(u" 2/2 "), (WordAccent{{2, 2}}));
    // Each of these is refused: no slash, a type above the mora count, a negative number, zero
    // morae, a non-number, a trailing plus, and an extra slash.
    for (const char* bad : {"2", "3/2", "-1/2", "0/0", "a/2", "2/2+", "2/2/2"})
        EXPECT_EQ(parseAccentStorageText(QString::fromLatin1(bad)), std::nullopt) << bad;
    // accentMorae sums the phrases' morae: 4 + 2 = 6.
    EXPECT_EQ(accentMorae(two), 6);
}

// Katakana, including ヴ, maps to hiragana; the long-vowel mark ー and existing hiragana are left
// unchanged.
TEST(PitchAccent, KatakanaTurnsIntoHiragana) {
    EXPECT_EQ(toHiragana(u"センセー"), QStringLiteral("せんせー"));
    EXPECT_EQ(toHiragana(u"ヴァイオリン"), QStringLiteral("ゔぁいおりん"));
    EXPECT_EQ(toHiragana(u"はし"), QStringLiteral("はし"));
}

}  // namespace
}  // namespace yx
