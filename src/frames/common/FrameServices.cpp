#include "frames/common/FrameServices.h"

#include <QWidget>

#include "audio/SoundPlay.h"
#include "frames/common/FullScreenDisplay.h"

namespace yx {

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
    sound.StopSound(SoundPlay::ClipPlayer);
    sound.CloseSound(SoundPlay::ClipPlayer);
}

}  // namespace yx
