#include "frames/common/ClipPlayback.h"

#include <QFile>

#include "audio/SoundPlay.h"
#include "content/ContentStore.h"

namespace yx {

ClipPlayback::ClipPlayback(SoundPlay& player, ProgramFolder folder, ClipLookup lookup)
    : player_(player), folder_(std::move(folder)), lookup_(std::move(lookup)) {}

ClipPlayback::ClipPlayback(SoundPlay& player, ProgramFolder folder, ContentStore& store)
    : ClipPlayback(player, std::move(folder),
                   [&store](const QString& code) { return store.clipSound(code); }) {}

void ClipPlayback::PlaySound(const QString& SoundCode, double Tempo, bool Mute) {
    player_.StopSound(SoundPlay::ClipPlayer);
    player_.CloseSound(SoundPlay::ClipPlayer);

    const std::optional<QByteArray> clip = lookup_(SoundCode);

    const QString path = folder_.path(QString::fromLatin1(kClipFile));
    if (QFile::exists(path))
        QFile::remove(path);
    if (!clip || clip->isEmpty())
        return;

    if (writeClipFile(path, *clip) && player_.LoadSound(SoundPlay::ClipPlayer, path)) {
        start(Tempo, Mute);
        return;
    }
    if (player_.LoadSoundFromMemory(SoundPlay::ClipPlayer, clip->constData(), clip->size()))
        start(Tempo, Mute);
}

bool ClipPlayback::writeClipFile(const QString& path, const QByteArray& clip) const {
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

void ClipPlayback::start(double tempo, bool mute) {
    player_.SetPlayerVolume(SoundPlay::ClipPlayer, mute ? 0 : 100);
    player_.SetTempoPerc(SoundPlay::ClipPlayer, tempo);
    player_.PlaySound(SoundPlay::ClipPlayer);
}

}  // namespace yx
