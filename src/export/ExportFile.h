#pragma once
// The output file of an export. It is written as "<name>.part" in the same folder and put in place of
// "<name>" (replacing an earlier file) only by commit(), so an earlier file is never lost: a failed or
// abandoned export removes its ".part" and leaves the folder as it was. Every failure throws yx::Error
// naming the file and the system's reason.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace yx {

class ExportFile {
public:
    // Creates "<path>.part" (replacing a stale one) and reserves room for the tag frame `tagTemplate`.
    ExportFile(const QString& path, const QByteArray& tagTemplate);
    // Removes the ".part" unless commit() has run.
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    static QString partPath(const QString& path) { return path + QStringLiteral(".part"); }

    // Appends whole MP3 frames; `frameStarts` are their offsets within `bytes` (only the first `size`
    // bytes are written, so a prefix of a piece can be given).
    void append(const QByteArray& bytes, qint64 size, const std::vector<qint64>& frameStarts);
    qint64 audioFrames() const { return static_cast<qint64>(frames_.size()); }

    // Completes the tag frame (delay and padding in samples), writes it at the start, makes the file durable
    // and renames it over `path`.
    void commit(int encoderDelay, int padding);
    // Closes and removes the ".part".
    void discard();

private:
    [[noreturn]] void fail(const QString& what);

    QString path_;
    QFile file_;
    QByteArray tagTemplate_;
    std::vector<qint64> frames_;  // file offset of every audio frame
    quint16 musicCrc_ = 0;
    bool done_ = false;
};

}  // namespace yx
