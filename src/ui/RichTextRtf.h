#pragma once
// The RTF reader of the document viewers: paragraphs and line breaks, bold, italic, underline, colours,
// font sizes and fonts, alignment, text in the code page of each font's character set (GBK, Shift_JIS, …)
// and Unicode escapes. Tables, pictures, fields' instructions and other destinations are passed over.
// The reader never fails: whatever precedes a defect in the file is shown.

#include <QByteArray>

class QTextDocument;

namespace yx {

// Replaces the content of `document` by the RTF document in `rtf`.
void readRtf(QTextDocument& document, const QByteArray& rtf);

}  // namespace yx
