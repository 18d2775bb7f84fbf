/*
 * Checks maskedAnswer against a table of inputs. Kana, kanji, full-width letters and digits, tabs,
 * newlines, the ideographic space and ASCII _:;"' each become ※. ASCII letters, digits, spaces,
 * hyphens, .,?!, the full-width marks 。，？！、 and ’ are kept, and ‘ turns into ’. Every result is as
 * long as its input.
 */
#include <gtest/gtest.h>

#include "frames/common/AnswerMask.h"

namespace yx {
namespace {

struct Case {
    const char* input;
    const char* expected;
};

class AnswerMaskTable : public ::testing::TestWithParam<Case> {};

TEST_P(AnswerMaskTable, MasksAllButTheKeptCharacters) {
    const QString in = QString::fromUtf8(GetParam().input);
    const QString out = maskedAnswer(in);
    EXPECT_EQ(out, QString::fromUtf8(GetParam().expected));
    // Masking works character for character, so the output has the same QString size as the input
    // for every row of the table.
    EXPECT_EQ(out.size(), in.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerMaskTable,
                         ::testing::Values(Case{"", ""}, Case{"あいう", "※※※"}, Case{"カタカナ", "※※※※"},
                                           Case{"abc XYZ 0129 a-b", "abc XYZ 0129 a-b"}, Case{"‘", "’"},
                                           Case{"it’s", "it’s"}, Case{"，", "，"}, Case{".,?!", ".,?!"},
                                           Case{"。，？！、", "。，？！、"}, Case{"漢字", "※※"},
                                           Case{"ka-ど？", "ka-※？"}, Case{"_:;\"'", "※※※※※"},
                                           Case{"ａ１", "※※"}, Case{"\t\n", "※※"}, Case{"　", "※"}));

}  // namespace
}  // namespace yx
