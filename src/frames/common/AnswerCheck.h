#pragma once
// The check of a typed answer (spelling, dictation, kana dictation). An answer is compared exactly — case,
// width and script as stored, so kana typed for another script or at another width is wrong — with two
// allowances for what input methods produce: blanks around the answer (ASCII blanks and the full-width
// blank U+3000) do not count, and the wave dash U+301C and the full-width tilde U+FF5E count as one
// character, on both sides of the comparison.

#include <QString>
#include <QStringList>

namespace yx {

// `text` without ASCII blanks (space and the control characters below it) and full-width blanks (U+3000)
// at either end; blanks inside are kept.
QString trimmedAnswer(const QString& text);
// True when `a` and `b` are the same character for character, a wave dash matching a full-width tilde.
bool sameAnswerText(const QString& a, const QString& b);
// True when the trimmed `typed` answer is the same (sameAnswerText) as one of the trimmed `accepted`
// spellings; empty spellings accept nothing (a word without a kanji spelling passes {"", kana}).
bool isRightAnswer(const QString& typed, const QStringList& accepted);

}  // namespace yx
