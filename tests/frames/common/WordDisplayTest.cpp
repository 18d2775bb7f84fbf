// The word display rule.

#include <gtest/gtest.h>

#include "frames/common/WordDisplay.h"

namespace yx {
namespace {

// One word's four fields and the two lines expected from them, all in UTF-8.
struct LineCase {
    const char* kanji;
    const char* kana;
    const char* partOfSpeech;
    const char* chinese;
    const char* japaneseLine;
    const char* meaningLine;
};

class WordDisplayRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(WordDisplayRule, BuildsBothLines) {
    const LineCase& c = GetParam();
    EXPECT_EQ(wordJapaneseLine(QString::fromUtf8(c.kanji), QString::fromUtf8(c.kana)),
              QString::fromUtf8(c.japaneseLine));
    EXPECT_EQ(wordMeaningLine(QString::fromUtf8(c.partOfSpeech), QString::fromUtf8(c.chinese)),
              QString::fromUtf8(c.meaningLine));
}

// The Japanese line is "kanji (kana)", or the kana alone when there is no kanji. The meaning line
// is "[part of speech] meaning" without brackets when there is no part of speech. An empty meaning
// gives "无" alone, dropping even the part of speech.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordDisplayRule,
    ::testing::Values(LineCase{"学校", "がっこう", "名", "学校", "学校 (がっこう)", "[名] 学校"},
                      LineCase{"", "りんご", "名", "苹果", "りんご", "[名] 苹果"},
                      LineCase{"", "ありがとう", "", "谢谢", "ありがとう", "谢谢"},
                      LineCase{"", "はい", "感", "", "はい", "无"}, LineCase{"", "", "", "", "", "无"}));

// The text is row, slash, count, with no check that the row lies within the count, so 0/0 passes
// unchanged.
TEST(WordDisplay, PositionIsRowSlashCount) {
    EXPECT_EQ(positionText(3, 12), QStringLiteral("3/12"));
    EXPECT_EQ(positionText(0, 0), QStringLiteral("0/0"));
}

}  // namespace
}  // namespace yx
