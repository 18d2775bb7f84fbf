#include "frames/common/EffectSound.h"

#include <QFileInfo>

#include "audio/SoundPlay.h"

namespace yx {

EffectSound::EffectSound(SoundPlay& player, ProgramFolder folder)
    : player_(player), folder_(std::move(folder)) {}

bool EffectSound::play(const QString& fileName) {
    const QString path = folder_.path(fileName);
    if (!QFileInfo(path).isFile())
        return false;
    player_.StopSound(SoundPlay::EffectPlayer);
    if (!player_.LoadSound(SoundPlay::EffectPlayer, path))
        return false;
    player_.PlaySound(SoundPlay::EffectPlayer);
    return true;
}

}  // namespace yx
