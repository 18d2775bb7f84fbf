#pragma once
// Writes the small RTF documents of the content: the kana pronunciation rules and the grammar and
// introduction documents. Plain RTF 1 with the Chinese code page declared; every character outside ASCII is
// written as a \uN escape, so the document reads the same in any RTF reader.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

#include "CourseSource.h"

namespace yx::content {

// A document: `title` as a bold blue heading, then each paragraph; "**text**" in a paragraph is bold. A
// paragraph that `pictures` holds is that picture, centred at its own size, with the paragraph's text as a
// grey caption below it.
QByteArray rtfDocument(const QString& title, const QStringList& paragraphs,
                       const std::map<int, DocumentPicture>& pictures = {});
// `picture` as an RTF picture group ({\pict …}) stating its size in pixels and in twips at 96 per inch.
QByteArray rtfPicture(const DocumentPicture& picture);
// The rule document of one kana: the kana in large bold red type, its romanisation, then the note.
QByteArray rtfKanaRule(const QString& hiragana, const QString& katakana, const QString& roman,
                       const QString& note);
// `text` with RTF's special characters escaped and non-ASCII characters as \uN? escapes.
QByteArray rtfEscape(const QString& text);

}  // namespace yx::content
