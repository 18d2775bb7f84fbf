#pragma once
// The ID3v2 tag of an exported file, so that music players list a course's files as one album in lesson
// order: title the lesson, album the course, track the lesson's place in the lesson list, genre "Speech".
// Rendered by TagLib and written at the very start of the file, before the first MP3 frame.

#include <QByteArray>
#include <QString>

namespace yx {

struct ExportRequest;

struct ExportTags {
    QString title;
    QString album;
    int track = 0;
    QString genre;
};

// The tags of the file that `request` makes.
ExportTags exportTags(const ExportRequest& request);
// `tags` as an ID3v2.4 tag (header, frames and padding), ready to be written at a file's start.
QByteArray renderId3v2Tag(const ExportTags& tags);

}  // namespace yx
