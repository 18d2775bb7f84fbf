#pragma once
// The main window's playSound(soundCode, tempo, mute): finds a lesson clip by its sound code, writes it to
// "Temp/Sound.mp3" in the program folder and plays it on player 2 (ClipPlayer) of the shared SoundPlay.
// The call returns as soon as the clip has started; its end comes back only as SoundPlay::soundDone(2).
//
// When the clip file cannot be written (no Temp folder, a full disk, a locked file) the clip is played
// from memory instead, without a message. A code with no clip plays nothing; a zero-byte clip plays
// nothing. A lookup failure (a code of another prefix, an unbound database, a missing file) and a clip
// that is no sound it can decode propagate as yx::Error naming the code after player 2 has been stopped,
// for the caller's error box.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "core/ProgramFolder.h"
#include "frames/common/TempClipLoader.h"

namespace yx {

class ContentStore;
class SoundPlay;

class ClipPlayback {
public:
    // The clip bytes of a sound code: nullopt when there is no row; throws yx::Error as the store does.
    using ClipLookup = std::function<std::optional<QByteArray>(const QString& soundCode)>;
    // The name of the clip file under the program folder.
    static constexpr const char* kClipFile = "Temp/Sound.mp3";

    ClipPlayback(SoundPlay& player, ProgramFolder folder, ClipLookup lookup);
    // Looks clips up in the content store (ContentStore::clipSound).
    ClipPlayback(SoundPlay& player, ProgramFolder folder, ContentStore& store);

    // `tempo`: −50 … 50 percent, passed to the player unchanged. `mute`: play at volume 0 for the full
    // length instead of 100.
    void playSound(const QString& soundCode, double tempo, bool mute);

private:
    SoundPlay& player_;
    ClipLookup lookup_;
    TempClipLoader loader_;
};

}  // namespace yx
