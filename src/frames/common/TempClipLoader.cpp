/*
 * Loads a byte clip into a numbered player of SoundPlay, preferring a file on disk and falling
 * back to memory. load always deletes the previous file first, then writes and loads the new one;
 * an empty clip closes the player instead.
 */
#include "frames/common/TempClipLoader.h"

#include <QFile>

#include "audio/SoundPlay.h"

namespace yx {

TempClipLoader::TempClipLoader(SoundPlay& player, ProgramFolder folder, QString relativePath)
    : player_(player), folder_(std::move(folder)), relativePath_(std::move(relativePath)) {}

QString TempClipLoader::filePath() const {
    return folder_.path(relativePath_);
}

void TempClipLoader::removeFile() const {
    const QString path = filePath();
    if (QFile::exists(path))
        QFile::remove(path);
}

bool TempClipLoader::load(int playerNumber, const QByteArray& clip) {
    // The old file goes first, so an empty or failing clip never leaves the previous clip's file
    // behind.
    removeFile();
    if (clip.isEmpty()) {
        player_.closeSound(playerNumber);
        return false;
    }
    const QString path = filePath();
    // The && short-circuits, so loadSound is asked only after the whole clip was written and
    // flushed.
    if (writeFile(path, clip) && player_.loadSound(playerNumber, path))
        return true;
    return player_.loadSoundFromMemory(playerNumber, clip.constData(), clip.size());
}

bool TempClipLoader::writeFile(const QString& path, const QByteArray& clip) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(clip) != clip.size() || !file.flush()) {
        file.close();
        file.remove();  // a half-written clip is no clip
        return false;
    }
    return true;
}

}  // namespace yx
