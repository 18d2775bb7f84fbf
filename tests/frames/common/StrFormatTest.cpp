/*
 * Checks StrFormat against a table of inputs. Each test asserts that kept characters pass through
 * unchanged and that every other character becomes ※, one for one, so the output always has the
 * input's length.
 */
#include <gtest/gtest.h>

#include "frames/common/StrFormat.h"

namespace yx {
namespace {

// One table row, with input and expected result both in UTF-8; they are converted with
// QString::fromUtf8 before comparing.
struct Case {
    const char* input;
    const char* expected;
};

class StrFormatTable : public ::testing::TestWithParam<Case> {};

TEST_P(StrFormatTable, MasksAllButTheKeptCharacters) {
    const QString in = QString::fromUtf8(GetParam().input);
    const QString out = StrFormat(in);
    EXPECT_EQ(out, QString::fromUtf8(GetParam().expected));
    // Holds for every row, the empty one included, because each character is kept or masked singly
    // and none is dropped.
    EXPECT_EQ(out.size(), in.size());
}

// Kept are ASCII letters, digits, space and hyphen, ASCII and full-width sentence punctuation, and
// the typographic quotes, with ‘ coming out as ’. Masked are kana, kanji, full-width letters and
// digits, tab, newline, the ideographic space and `_:;"'`; "ka-ど？" shows the two mixed.
INSTANTIATE_TEST_SUITE_P(Cases, StrFormatTable,
                         ::testing::Values(Case{"", ""}, Case{"あいう", "※※※"}, Case{"カタカナ", "※※※※"},
                                           Case{"abc XYZ 0129 a-b", "abc XYZ 0129 a-b"}, Case{"‘", "’"},
                                           Case{"it’s", "it’s"}, Case{"，", "，"}, Case{".,?!", ".,?!"},
                                           Case{"。，？！、", "。，？！、"}, Case{"漢字", "※※"},
                                           Case{"ka-ど？", "ka-※？"}, Case{"_:;\"'", "※※※※※"},
                                           Case{"ａ１", "※※"}, Case{"\t\n", "※※"}, Case{"　", "※"}));

}  // namespace
}  // namespace yx
