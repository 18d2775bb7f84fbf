#pragma once
// The RTF reader of the document viewers, for the documents our content compiler writes and for those that
// word processors and common converters write: paragraphs and line breaks; bold, italic, underline, colours,
// font sizes and fonts; alignment, left, right and first-line indents, spacing before and after, tab stops;
// bulleted and numbered lists; tables with their rows, cells, column widths and borders; text in the code
// page of each font's character set (GBK, Shift_JIS, …) and Unicode escapes with their fallback characters.
// Pictures (\pict) are shown at their stored size: PNG and JPEG as they are, WMF and EMF metafiles as a
// framed placeholder of their size; each picture becomes an image resource of the document. Fields'
// instructions and other destinations are passed over. The reader never fails: whatever
// precedes a defect in the file is shown.

#include <QByteArray>

class QTextDocument;

namespace yx {

// Replaces the content of `document` by the RTF document in `rtf`.
void readRtf(QTextDocument& document, const QByteArray& rtf);

}  // namespace yx
