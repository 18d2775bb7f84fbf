#include "frames/common/FrameServices.h"

#include <QWidget>

#include "audio/SoundPlay.h"
#include "core/Error.h"
#include "frames/common/FullScreenDisplay.h"

namespace yx {

PlaySoundFunction guardedPlaySound(SharedState& state, PlaySoundFunction play) {
    return [&state, play = std::move(play)](const QString& soundCode, double tempo, bool mute) {
        guarded([&] {
            try {
                play(soundCode, tempo, mute);
            } catch (...) {
                state.pauseAutoPlayback();
                throw;
            }
        });
    };
}

bool FrameServices::fullScreenShowing() const {
    return fullScreen && fullScreen->isShowing();
}

void FrameServices::focusDisplayOr(QWidget* fallback) const {
    if (fullScreenShowing())
        fullScreen->focusDisplay();
    else
        fallback->setFocus();
}

void FrameServices::stopClipPlayer() const {
    sound.stopSound(SoundPlay::ClipPlayer);
    sound.closeSound(SoundPlay::ClipPlayer);
}

}  // namespace yx
