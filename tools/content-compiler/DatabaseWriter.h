#pragma once
// Writes the six content databases of the program's data folder from a checked source and its clips: the
// tables of content/Schema.h, rows in source order, the Word and Text fields enciphered with the content
// keys, and the picture database keyed with the resource password.

#include <QByteArray>
#include <QString>

#include <map>

#include "CourseSource.h"
#include "content/ContentKeys.h"

namespace yx::content {

// The clips of a build: words and sentences by sound code, kana by kana code.
struct ClipSet {
    std::map<QString, QByteArray> words;
    std::map<QString, QByteArray> texts;
    std::map<QString, QByteArray> kana;
};

// Creates the databases under `dataFolder` (which must exist and hold none of them yet).
// Throws yx::Error when a file cannot be written.
void writeDatabases(const CourseSource& source, const ClipSet& clips, const ContentKeys& keys,
                    const QString& dataFolder);

}  // namespace yx::content
