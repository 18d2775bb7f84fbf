/*
 * Masks an answer one character at a time, so the result is exactly as long as the input:
 * characters in the kept set pass through, a left single quote becomes a right one, and every
 * other character becomes ※.
 */
#include "frames/common/AnswerMask.h"

namespace yx {

namespace {

bool keptAsIs(QChar c) {
    // The ASCII letters and digits are tested by range below; this string holds only the
    // punctuation and the blank.
    static const QString kKept = QStringLiteral(" .,\u2019?!\u3002\uFF0C\uFF1F\uFF01\u3001-");
    const char16_t u = c.unicode();
    return kKept.contains(c) || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') ||
           (u >= u'A' && u <= u'Z');
}

}  // namespace

QString maskedAnswer(const QString& answer) {
    QString result;
    result.reserve(answer.size());
    for (const QChar c : answer) {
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
