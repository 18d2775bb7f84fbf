/*
 * Plays a lesson clip by its sound code. The clip player is stopped and closed, the bytes are
 * fetched through the lookup and the previous temp file is removed. The loader then hands the
 * bytes to the player before volume, tempo and playback are set. The store constructor delegates
 * to the lookup constructor, wrapping ContentStore::clipSound.
 */
#include "frames/common/ClipPlayback.h"

#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
#include "core/Error.h"
#include "core/LearnerMessages.h"

namespace yx {

ClipPlayback::ClipPlayback(SoundPlay& player, ProgramFolder folder, ClipLookup lookup)
    : player_(player),
      lookup_(std::move(lookup)),
      loader_(player, std::move(folder), QString::fromLatin1(kClipFile)) {}

ClipPlayback::ClipPlayback(SoundPlay& player, ProgramFolder folder, ContentStore& store)
    : ClipPlayback(player, std::move(folder),
                   [&store](const QString& code) { return store.clipSound(code); }) {}

void ClipPlayback::playSound(const QString& soundCode, double tempo, bool mute) {
    player_.stopSound(SoundPlay::ClipPlayer);
    player_.closeSound(SoundPlay::ClipPlayer);

    const std::optional<QByteArray> clip = lookup_(soundCode);
    // Runs before the early return, so it also happens when no clip is played.
    loader_.removeFile();
    if (!clip || clip->isEmpty())
        return;
    if (!loader_.load(SoundPlay::ClipPlayer, *clip))
        throw Error(learnerMessages::clipNotPlayable(soundCode));
    player_.setVolume(SoundPlay::ClipPlayer, mute ? 0 : 100);
    player_.setTempoPercent(SoundPlay::ClipPlayer, tempo);
    player_.playSound(SoundPlay::ClipPlayer);
}

}  // namespace yx
