// The check of a typed answer: blanks around it, the wave dash and the tilde, otherwise exact.

#include <gtest/gtest.h>

#include "frames/common/AnswerCheck.h"

namespace yx {
namespace {

// One row of the table: the typed answer, the stored kanji and kana spellings and the expected
// verdict; the name becomes the test's name through the generator at the instantiation, so each
// must be unique and made of letters, digits or underscores.
struct AnswerCase {
    const char* name;
    const char* typed;
    const char* kanji;
    const char* kana;
    bool right;
};

class AnswerChecking : public ::testing::TestWithParam<AnswerCase> {};

// Both stored spellings go in as one braced list; an empty kanji string marks a word with only a
// kana spelling, and the Empty case shows that an empty answer is refused even then.
TEST_P(AnswerChecking, JudgesAgainstTheKanjiAndTheKanaSpelling) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(
        isRightAnswer(QString::fromUtf8(c.typed), {QString::fromUtf8(c.kanji), QString::fromUtf8(c.kana)}),
        c.right);
}

// No folding is tested beyond the blanks and the dash: katakana, romanisation, full-width Latin,
// half-width katakana and letter case all fail, while U+301C and U+FF5E match each other but not
// the ASCII tilde, and blanks stored around a spelling are ignored too.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerChecking,
    ::testing::Values(AnswerCase{"Kanji", "学校", "学校", "がっこう", true},
                      AnswerCase{"KanaForAKanjiWord", "がっこう", "学校", "がっこう", true},
                      AnswerCase{"KanaOnlyWord", "りんご", "", "りんご", true},
                      AnswerCase{"AsciiBlanksAround", "  学校 \t", "学校", "がっこう", true},
                      AnswerCase{"FullWidthBlanksAround", "\u3000がっこう\u3000\u3000", "学校", "がっこう",
                                 true},
                      AnswerCase{"MixedBlanksAround", " \u3000 学校\u3000 ", "学校", "がっこう", true},
                      AnswerCase{"BlankInside", "がっ こう", "学校", "がっこう", false},
                      AnswerCase{"FullWidthBlankInside", "がっ\u3000こう", "学校", "がっこう", false},
                      AnswerCase{"OtherScript", "ガッコウ", "学校", "がっこう", false},
                      AnswerCase{"Romanisation", "gakkou", "学校", "がっこう", false},
                      AnswerCase{"FullWidthLatinForHalfWidth", "ＣＤ", "", "CD", false},
                      AnswerCase{"HalfWidthKatakanaForFullWidth", "ｶﾒﾗ", "", "カメラ", false},
                      AnswerCase{"OtherCase", "cd", "", "CD", false},
                      AnswerCase{"PartOfTheWord", "がっこ", "学校", "がっこう", false},
                      AnswerCase{"KanjiAndKanaTogether", "学校(がっこう)", "学校", "がっこう", false},
                      AnswerCase{"Empty", "", "", "りんご", false},
                      AnswerCase{"OnlyBlanksForAWordWithoutKanji", " \u3000", "", "りんご", false},
                      AnswerCase{"TildeForWaveDash", "\uFF5Eから", "", "\u301Cから", true},
                      AnswerCase{"WaveDashForTilde", "\u301Cまで", "", "\uFF5Eまで", true},
                      AnswerCase{"AsciiTildeIsNoWaveDash", "~から", "", "\u301Cから", false},
                      AnswerCase{"StoredBlanksDoNotCount", "がっこう", "学校 ", "がっこう\u3000", true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// ASCII spaces, tabs, CR/LF and U+3000 go from both ends while inner blanks stay; an all-blank or
// null input gives a null QString.
TEST(AnswerCheck, TrimsOnlyTheEnds) {
    EXPECT_EQ(trimmedAnswer(QStringLiteral(" \u3000\tあ い\u3000う \r\n")), QStringLiteral("あ い\u3000う"));
    EXPECT_EQ(trimmedAnswer(QStringLiteral("\u3000 \u3000")), QString());
    EXPECT_EQ(trimmedAnswer(QString()), QString());
}

// Unlike isRightAnswer, this trims nothing, and its only folding is U+301C against U+FF5E; two
// null strings count as the same text.
TEST(AnswerCheck, SameTextIsExactButForTheWaveDash) {
    EXPECT_TRUE(sameAnswerText(QStringLiteral("あ\u301C"), QStringLiteral("あ\uFF5E")));
    EXPECT_FALSE(sameAnswerText(QStringLiteral("あ "), QStringLiteral("あ")));  // kana dictation: no trimming
    EXPECT_FALSE(sameAnswerText(QStringLiteral("ぢ"), QStringLiteral("じ")));
    EXPECT_TRUE(sameAnswerText(QString(), QString()));
}

}  // namespace
}  // namespace yx
