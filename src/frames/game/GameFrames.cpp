#include "frames/game/GameFrames.h"

#include "frames/game/WordMatchingFrame.h"

namespace yx {

FrameKinds gameFrameKinds() {
    return {
        {.name = QString::fromUtf8(WordMatchingFrame::kName),
         .create = [](FrameServices& services, QWidget* parent) { return new WordMatchingFrame(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kClosePlayer3},
    };
}

}  // namespace yx
