/*
 * Checks how a clip code maps to the database and table holding its sound. The letter after the
 * QELT prefix picks word or text clips, and the next two digits give the lesson: lessons up to 24
 * map to the first database and later ones to the second. A code without a known prefix gives no
 * location.
 */
#include <gtest/gtest.h>

#include "content/ClipLookup.h"
#include "core/Error.h"

namespace yx {
namespace {

struct ClipCase {
    const char* code;
    const char* database;  // nullptr: no lookup
    const char* table;
};

// Lessons 24 and 25 sit on either side of the split, and QELTK25X shows that characters after the
// two lesson digits do not change the result.
TEST(ClipLookup, MapsPrefixAndLessonNumber) {
    const ClipCase cases[] = {
        {"QELTD010101", "JapaneseWordSound01", "Word01"},
        {"QELTD240101", "JapaneseWordSound01", "Word01"},
        {"QELTD250101", "JapaneseWordSound02", "Word02"},
        {"QELTD99", "JapaneseWordSound02", "Word02"},
        {"QELTK010204", "JapaneseTextSound01", "Text01"},
        {"QELTK24", "JapaneseTextSound01", "Text01"},
        {"QELTK25X", "JapaneseTextSound02", "Text02"},
        {"qeltd010101", nullptr, nullptr},
        {"QELTX010101", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"QELT", nullptr, nullptr},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.code);
        const auto location = ClipLookup(QString::fromLatin1(c.code));
        if (c.database == nullptr) {
            EXPECT_FALSE(location.has_value());
        } else {
            ASSERT_TRUE(location.has_value());
            EXPECT_EQ(location->database, QLatin1String(c.database));
            EXPECT_EQ(location->table, QLatin1String(c.table));
        }
    }
}

TEST(ClipLookup, LessonNumberThatIsNoNumberIsAConversionError) {
    // "QELTD" with no digits throws, unlike "QELT" above, which lacks a known prefix and just
    // gives no location.
    for (const char* code : {"QELTDx1", "QELTD1x0101", "QELTK  0101", "QELTD", "QELTK-1"}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(ClipLookup(QString::fromLatin1(code)), Error);
    }
}

}  // namespace
}  // namespace yx
