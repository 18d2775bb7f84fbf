/*
 * Builds RTF text as bytes. rtfEscape makes each string ASCII-only. markedParagraph and rtfPicture
 * build paragraphs and picture groups from it. rtfDocument and rtfKanaRule put those after the
 * shared header and close the outer group. The \f and \cf numbers used below refer to the header's
 * font and colour tables.
 */
#include "Rtf.h"

namespace yx::content {

namespace {

// Fonts: 0 Chinese text, 1 Japanese text. Colours: 1 blue, 2 red, 3 grey.
constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1"
    "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}{\\f1\\fnil\\fcharset128 MS Gothic;}}"
    "{\\colortbl ;\\red0\\green0\\blue255;\\red200\\green0\\blue0;\\red96\\green96\\blue96;}\n";

// A paragraph whose "**" marks switch bold on and off.
QByteArray markedParagraph(const QString& text) {
    QByteArray out = "\\pard\\sa120\\f0\\fs24 ";
    // Text between marks lands at odd indexes: "a **b** c" splits into "a ", "b" and " c", and
    // only "b" is bold. An unmatched mark bolds the rest, but each bold part is its own group, so
    // bold never spreads past it.
    const QStringList parts = text.split(QStringLiteral("**"));
    for (int i = 0; i < parts.size(); ++i) {
        if (i % 2 == 1) {
            out += "{\\b " + rtfEscape(parts[i]) + "}";
        } else {
            out += rtfEscape(parts[i]);
        }
    }
    return out + "\\par\n";
}

}  // namespace

QByteArray rtfEscape(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // \uN takes a signed 16-bit number; surrogate pairs are written as their two halves.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

QByteArray rtfPicture(const DocumentPicture& picture) {
    const int width = picture.size.width();
    const int height = picture.size.height();
    QByteArray out = "{\\pict";
    out += picture.format == "jpeg" ? "\\jpegblip" : "\\pngblip";
    out += "\\picw" + QByteArray::number(width) + "\\pich" + QByteArray::number(height);
    // Goal sizes are in twips, at 15 per pixel: a 48-pixel side becomes 720 twips.
    out +=
        "\\picwgoal" + QByteArray::number(width * 15) + "\\pichgoal" + QByteArray::number(height * 15) + '\n';
    const QByteArray hex = picture.bytes.toHex();
    // The hex digits are cut into lines of 128, which is 64 picture bytes per line.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out += hex.mid(i, 128) + '\n';
    }
    return out + '}';
}

QByteArray rtfDocument(const QString& title, const QStringList& paragraphs,
                       const std::map<int, DocumentPicture>& pictures) {
    QByteArray out = kHeader;
    out += "\\pard\\sa200\\f0\\fs32\\b\\cf1 " + rtfEscape(title) + "\\b0\\cf0\\par\n";
    for (int i = 0; i < paragraphs.size(); ++i) {
        const auto picture = pictures.find(i);
        if (picture == pictures.end()) {
            out += markedParagraph(paragraphs[i]);
            continue;
        }
        // The picture takes the paragraph's place, and the paragraph's text becomes its caption.
        out += "\\pard\\qc\\sa60 " + rtfPicture(picture->second) + "\\par\n";
        if (!paragraphs[i].isEmpty()) {
            out += "\\pard\\qc\\sa200\\f0\\fs20\\cf3 " + rtfEscape(paragraphs[i]) + "\\cf0\\par\n";
        }
    }
    return out + "}";
}

QByteArray rtfKanaRule(const QString& hiragana, const QString& katakana, const QString& roman,
                       const QString& note) {
    QByteArray out = kHeader;
    out += "\\pard\\sa120\\f1\\fs48\\b\\cf2 " + rtfEscape(hiragana) + "  " + rtfEscape(katakana) +
           "\\b0\\cf3\\fs28   [" + rtfEscape(roman) + "]\\cf0\\par\n";
    out += markedParagraph(note);
    return out + "}";
}

}  // namespace yx::content
