#pragma once
// The output file of an export. It is written as a temporary file of its own, "<name>.XXXXXX.part" in the
// same folder (created new, so never reached through a link), and put in place of "<name>" (replacing an
// earlier file, or a link of that name, in one rename) only by commit(). An earlier file is never lost, and
// two exports to one name each write their own file: the one renamed last is the one that stays. A failed or
// abandoned export removes its temporary file and leaves the folder as it was. Every failure throws
// ExportFileError naming the file and the system's reason. A leading tag (ID3v2) comes first in the file; the
// LAME tag frame and the audio follow it, and the LAME tag counts its bytes from its own frame on.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/Error.h"

namespace yx {

class ExportFileError : public Error {
public:
    // `file` is the output file's path, `systemError` the errno value of the step that failed.
    ExportFileError(const QString& what, const QString& file, int systemError);
    const QString& file() const { return file_; }
    int systemError() const { return systemError_; }

private:
    QString file_;
    int systemError_;
};

class ExportFile {
public:
    // Creates the temporary file, writes `leadingTag` at its start and reserves room for the tag frame
    // `tagTemplate` after it.
    ExportFile(const QString& path, const QByteArray& tagTemplate, const QByteArray& leadingTag = {});
    // Removes the temporary file unless commit() has run.
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    // The temporary files of exports to `path` now in its folder (of exports running, or killed).
    static QStringList temporaryFiles(const QString& path);

    // Appends whole MP3 frames; `frameStarts` are their offsets within `bytes` (only the first `size`
    // bytes are written, so a prefix of a piece can be given).
    void append(const QByteArray& bytes, qint64 size, const std::vector<qint64>& frameStarts);
    qint64 audioFrames() const { return static_cast<qint64>(frames_.size()); }

    // Completes the tag frame (delay and padding in samples), writes it at the start, makes the file durable
    // and renames it over `path`.
    void commit(int encoderDelay, int padding);
    // Closes and removes the temporary file.
    void discard();

private:
    // Writes `size` bytes at `offset`, or discards the file and throws.
    void writeAt(qint64 offset, const char* data, qint64 size);
    [[noreturn]] void fail(const QString& what, int systemError);

    QString path_;
    QByteArray temporary_;
    int fd_ = -1;
    qint64 audioStart_ = 0;  // bytes of the leading tag
    qint64 size_ = 0;        // bytes from the tag frame on
    QByteArray tagTemplate_;
    std::vector<qint64> frames_;  // file offset of every audio frame
    quint16 musicCrc_ = 0;
    bool done_ = false;
};

}  // namespace yx
