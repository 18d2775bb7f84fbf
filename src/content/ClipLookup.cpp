/*
 * Maps a sound code to the database and table that hold its clip, from its five-character prefix
 * and its lesson number.
 */
#include "content/ClipLookup.h"

#include "content/Schema.h"
#include "core/Error.h"

namespace yx {

std::optional<ClipLocation> ClipLookup(const QString& soundCode) {
    const QString prefix = soundCode.left(5);
    const bool word = prefix == QLatin1String("QELTD");
    if (!word && prefix != QLatin1String("QELTK"))
        return std::nullopt;
    // For a short code, mid gives fewer than two characters: "QELTK7" yields "7", which is lesson
    // 7, and exactly "QELTK" yields "", which throws.
    const QString number = soundCode.mid(5, 2);
    bool digits = !number.isEmpty();
    for (QChar c : number)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        throw Error(
            QStringLiteral("'%1' is not a valid lesson number in sound code %2").arg(number, soundCode));
    // For example, "QELTD24…" gives lesson 24 and Word01, while "QELTK25…" gives Text02.
    const bool first = number.toInt() < 25;
    if (word)
        return first ? ClipLocation{schema::kJapaneseWordSound01, QStringLiteral("Word01")}
                     : ClipLocation{schema::kJapaneseWordSound02, QStringLiteral("Word02")};
    return first ? ClipLocation{schema::kJapaneseTextSound01, QStringLiteral("Text01")}
                 : ClipLocation{schema::kJapaneseTextSound02, QStringLiteral("Text02")};
}

}  // namespace yx
