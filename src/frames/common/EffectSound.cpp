/*
 * Plays a named effect file from the program folder on one player of the shared SoundPlay. The
 * path must be a file, then the player is stopped, loaded and started. Any failing step returns
 * false.
 */
#include "frames/common/EffectSound.h"

#include <QFileInfo>

#include "audio/SoundPlay.h"

namespace yx {

EffectSound::EffectSound(SoundPlay& player, ProgramFolder folder)
    : EffectSound(player, std::move(folder), SoundPlay::EffectPlayer) {}

EffectSound::EffectSound(SoundPlay& player, ProgramFolder folder, int playerNumber)
    : player_(player), folder_(std::move(folder)), playerNumber_(playerNumber) {}

bool EffectSound::play(const QString& fileName) {
    const QString path = folder_.path(fileName);
    if (!QFileInfo(path).isFile())
        return false;
    player_.stopSound(playerNumber_);
    if (!player_.loadSound(playerNumber_, path))
        return false;
    player_.playSound(playerNumber_);
    return true;
}

}  // namespace yx
