#pragma once
// The answer mask: shows an answer as a row of "※" marks, keeping blanks, ASCII letters
// and digits, the hyphen and the common Western and Chinese punctuation (a left single quotation mark
// becomes a right one). The result has one character per character of the input.

#include <QString>

namespace yx {

QString maskedAnswer(const QString& answer);

}  // namespace yx
