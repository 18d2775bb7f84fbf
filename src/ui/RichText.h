#pragma once
// The rich-text reader of the document viewers: stored documents (RTF, HTML or plain UTF-8 text) into a
// QTextDocument, shown in a QTextBrowser. A malformed document is shown as far as it can be read.

#include <QByteArray>

class QTextBrowser;
class QTextDocument;

namespace yx {

enum class RichTextFormat { Rtf, Html, PlainText };

// RTF when the bytes start with "{\rtf", HTML when the first character that is not blank is '<' (a UTF-8
// byte order mark is passed over), else plain text.
RichTextFormat detectRichTextFormat(const QByteArray& bytes);

// Replaces the content of `document` by the document in `bytes`.
void loadRichText(QTextDocument& document, const QByteArray& bytes);
// Shows the document in `bytes` in `browser`, scrolled to its top.
void showRichText(QTextBrowser& browser, const QByteArray& bytes);

}  // namespace yx
