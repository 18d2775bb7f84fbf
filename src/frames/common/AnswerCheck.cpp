/*
 * Trims blanks from both ends of an answer and compares it one character at a time with each
 * accepted spelling; the full-width tilde is folded to the wave dash on both sides.
 */
#include "frames/common/AnswerCheck.h"

namespace yx {
namespace {

constexpr char16_t kFullWidthBlank = u'\u3000';
constexpr char16_t kWaveDash = u'\u301C';
constexpr char16_t kFullWidthTilde = u'\uFF5E';

bool isAnswerBlank(QChar c) {
    // Every code unit up to the space, which includes the control characters, counts as a blank.
    return c.unicode() <= u' ' || c.unicode() == kFullWidthBlank;
}

char16_t folded(QChar c) {
    // Only U+FF5E is mapped, onto U+301C, so either one typed matches either one stored.
    return c.unicode() == kFullWidthTilde ? kWaveDash : c.unicode();
}

}  // namespace

QString trimmedAnswer(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isAnswerBlank(text[first]))
        ++first;
    while (last > first && isAnswerBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool sameAnswerText(const QString& a, const QString& b) {
    // Folding maps one character to one character, so strings of different lengths can never
    // match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

bool isRightAnswer(const QString& typed, const QStringList& accepted) {
    const QString answer = trimmedAnswer(typed);
    for (const QString& spelling : accepted) {
        const QString expected = trimmedAnswer(spelling);
        if (!expected.isEmpty() && sameAnswerText(answer, expected))
            return true;
    }
    return false;
}

}  // namespace yx
