#include "ui/RichText.h"

#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/RichTextRtf.h"

namespace yx {

namespace {

QByteArray withoutByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

}  // namespace

RichTextFormat detectRichTextFormat(const QByteArray& bytes) {
    const QByteArray text = withoutByteOrderMark(bytes).trimmed();
    if (text.startsWith("{\\rtf"))
        return RichTextFormat::Rtf;
    if (text.startsWith('<'))
        return RichTextFormat::Html;
    return RichTextFormat::PlainText;
}

void loadRichText(QTextDocument& document, const QByteArray& bytes) {
    switch (detectRichTextFormat(bytes)) {
        case RichTextFormat::Rtf:
            readRtf(document, bytes);
            break;
        case RichTextFormat::Html: {
            QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
            if (!decoder.isValid())
                decoder = QStringDecoder(QStringDecoder::Utf8);
            document.setHtml(decoder.decode(bytes));
            break;
        }
        case RichTextFormat::PlainText:
            document.setPlainText(QString::fromUtf8(withoutByteOrderMark(bytes)));
            break;
    }
}

void showRichText(QTextBrowser& browser, const QByteArray& bytes) {
    loadRichText(*browser.document(), bytes);
    // The browser's cursor went along with the text to the end; a browser that is not showing yet brings its
    // cursor into view when it appears, so the cursor goes back to the top too.
    browser.moveCursor(QTextCursor::Start);
    browser.verticalScrollBar()->setValue(0);
}

}  // namespace yx
