/*
 * Writes an export into a uniquely named temporary file beside the target and moves it into place
 * only on commit. The constructor lays out the leading tag and reserves the tag frame. append()
 * adds audio, recording where each frame starts and keeping a running CRC. commit() fills in the
 * tag frame from those facts, then syncs, closes and renames. Every write failure goes through
 * fail(), which discards the temporary file before throwing, and done_ keeps the destructor from
 * removing anything after commit or discard.
 */
#include "export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "export/Mp3Stream.h"

namespace yx {

namespace {

constexpr const char* kTemporarySuffix = ".part";

}  // namespace

// The message names the step, the path with native separators and strerror's text in the local
// encoding, while file() and systemError() keep the raw values for callers.
ExportFileError::ExportFileError(const QString& what, const QString& file, int systemError)
    : Error(
          QStringLiteral("Cannot %1 %2: %3")
              .arg(what, QDir::toNativeSeparators(file), QString::fromLocal8Bit(std::strerror(systemError)))),
      file_(file),
      systemError_(systemError) {}

ExportFile::ExportFile(const QString& path, const QByteArray& tagTemplate, const QByteArray& leadingTag)
    : path_(path), tagTemplate_(tagTemplate) {
    // For "Lesson.mp3" the template is "Lesson.mp3.XXXXXX.part"; the suffix length passed to
    // mkostemps keeps ".part" fixed while the six X's are replaced.
    temporary_ = QFile::encodeName(path) + ".XXXXXX" + kTemporarySuffix;
    // O_CLOEXEC keeps the descriptor out of child processes; mkostemps creates the file readable
    // by its owner only, which the fchmod below widens to 0644.
    fd_ = ::mkostemps(temporary_.data(), static_cast<int>(std::strlen(kTemporarySuffix)), O_CLOEXEC);
    if (fd_ < 0) {
        done_ = true;
        throw ExportFileError(QStringLiteral("create"), path_, errno);
    }
    ::fchmod(fd_, 0644);
    writeAt(0, leadingTag.constData(), leadingTag.size());
    // With a 1000-byte ID3v2 tag and a 417-byte template, audioStart_ is 1000, size_ is 417, and
    // the first audio frame lands at file offset 1417.
    audioStart_ = leadingTag.size();
    writeAt(audioStart_, tagTemplate_.constData(), tagTemplate_.size());
    size_ = tagTemplate_.size();
}

ExportFile::~ExportFile() {
    if (!done_)
        discard();
}

QStringList ExportFile::temporaryFiles(const QString& path) {
    const QFileInfo info(path);
    // Matches only "<name>.<six letters or digits>.part", for example "Lesson.mp3.a1B2c3.part", so
    // other files in the folder are not picked up.
    const QRegularExpression name(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}%2$")
            .arg(QRegularExpression::escape(info.fileName()),
                 QRegularExpression::escape(QString::fromLatin1(kTemporarySuffix))));
    QStringList files;
    for (const QString& entry : info.dir().entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (name.match(entry).hasMatch())
            files << info.dir().filePath(entry);
    }
    return files;
}

void ExportFile::fail(const QString& what, int systemError) {
    discard();
    throw ExportFileError(what, path_, systemError);
}

void ExportFile::writeAt(qint64 offset, const char* data, qint64 size) {
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd_, data + done, static_cast<size_t>(size - done), offset + done);
        // A write interrupted by a signal is retried from the same point.
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is reported as EIO, so the loop cannot spin without progress.
        if (n <= 0)
            fail(QStringLiteral("write"), n < 0 ? errno : EIO);
        done += n;
    }
}

void ExportFile::append(const QByteArray& bytes, qint64 size, const std::vector<qint64>& frameStarts) {
    for (const qint64 start : frameStarts) {
        // Offsets are stored from the tag frame on. With size_ 417, starts {0, 417, 834} and size
        // 834, frames at 417 and 834 are recorded, and the third start is dropped because it lies
        // past the written prefix.
        if (start >= size)
            break;
        frames_.push_back(size_ + start);
    }
    writeAt(audioStart_ + size_, bytes.constData(), size);
    size_ += size;
    musicCrc_ = mp3::crc16(bytes.constData(), size, musicCrc_);
}

void ExportFile::commit(int encoderDelay, int padding) {
    mp3::TagFacts facts;
    facts.audioFrames = audioFrames();
    facts.fileBytes = size_;
    facts.encoderDelay = encoderDelay;
    facts.padding = padding;
    facts.musicCrc = musicCrc_;
    facts.toc = mp3::seekTable(frames_);
    const QByteArray tag = mp3::completeTag(tagTemplate_, facts);
    writeAt(audioStart_, tag.constData(), tag.size());
    // Syncing first means the rename moves only contents already on disk.
    if (::fsync(fd_) != 0)
        fail(QStringLiteral("save"), errno);
    // fd_ is cleared before close, so if close fails, the discard inside fail() does not close the
    // descriptor a second time.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        fail(QStringLiteral("save"), errno);
    // rename() replaces an existing file (or a link) in one step: the folder holds either the old or the new
    // file.
    if (std::rename(temporary_.constData(), QFile::encodeName(path_).constData()) != 0)
        fail(QStringLiteral("rename the new file to"), errno);
    done_ = true;
}

void ExportFile::discard() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    ::unlink(temporary_.constData());
    done_ = true;
}

}  // namespace yx
