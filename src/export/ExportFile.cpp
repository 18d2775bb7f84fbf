#include "export/ExportFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Error.h"
#include "export/Mp3Stream.h"

namespace yx {

ExportFile::ExportFile(const QString& path, const QByteArray& tagTemplate)
    : path_(path), file_(partPath(path)), tagTemplate_(tagTemplate) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw Error(QStringLiteral("Cannot create %1: %2").arg(file_.fileName(), file_.errorString()));
    if (file_.write(tagTemplate_) != tagTemplate_.size())
        fail(QStringLiteral("write"));
}

ExportFile::~ExportFile() {
    if (!done_)
        discard();
}

void ExportFile::fail(const QString& what) {
    const QString reason = file_.errorString();
    discard();
    throw Error(QStringLiteral("Cannot %1 %2: %3").arg(what, file_.fileName(), reason));
}

void ExportFile::append(const QByteArray& bytes, qint64 size, const std::vector<qint64>& frameStarts) {
    const qint64 base = file_.pos();
    for (const qint64 start : frameStarts) {
        if (start >= size)
            break;
        frames_.push_back(base + start);
    }
    if (file_.write(bytes.constData(), size) != size)
        fail(QStringLiteral("write"));
    musicCrc_ = mp3::crc16(bytes.constData(), size, musicCrc_);
}

void ExportFile::commit(int encoderDelay, int padding) {
    mp3::TagFacts facts;
    facts.audioFrames = audioFrames();
    facts.fileBytes = file_.pos();
    facts.encoderDelay = encoderDelay;
    facts.padding = padding;
    facts.musicCrc = musicCrc_;
    facts.toc = mp3::seekTable(frames_);
    const QByteArray tag = mp3::completeTag(tagTemplate_, facts);
    if (!file_.seek(0) || file_.write(tag) != tag.size())
        fail(QStringLiteral("write"));
    if (::fsync(file_.handle()) != 0)
        fail(QStringLiteral("save"));
    file_.close();
    // rename() replaces an existing file in one step: the folder holds either the old or the new file.
    if (std::rename(QFile::encodeName(file_.fileName()).constData(), QFile::encodeName(path_).constData()) !=
        0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        discard();
        throw Error(QStringLiteral("Cannot rename %1 to %2: %3").arg(file_.fileName(), path_, reason));
    }
    done_ = true;
}

void ExportFile::discard() {
    file_.close();
    QFile::remove(file_.fileName());
    done_ = true;
}

}  // namespace yx
