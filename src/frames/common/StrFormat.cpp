/*
 * Makes a display copy of a string in which digits, ASCII letters and a fixed set of punctuation
 * are kept as they are. U+2018 becomes U+2019, and every other character becomes ※. For example,
 * "a1+" gives "a1※".
 */
#include "frames/common/StrFormat.h"

namespace yx {

namespace {

bool keptAsIs(QChar c) {
    static const QString kKept = QStringLiteral(" .,\u2019?!\u3002\uFF0C\uFF1F\uFF01\u3001-");
    const char16_t u = c.unicode();
    return kKept.contains(c) || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') ||
           (u >= u'A' && u <= u'Z');
}

}  // namespace

QString StrFormat(const QString& LeaString) {
    QString result;
    result.reserve(LeaString.size());
    // The copy has as many UTF-16 units as the input, because each unit maps to exactly one unit.
    for (const QChar c : LeaString) {
        if (keptAsIs(c))
            result.append(c);
        else if (c == QChar(0x2018))
            result.append(QChar(0x2019));
        else
            result.append(QChar(0x203B));  // ※
    }
    return result;
}

}  // namespace yx
