#include "frames/game/GameFrames.h"

#include "frames/game/GameFrame1.h"

namespace yx {

FrameKinds gameFrameKinds() {
    return {
        {.name = QString::fromUtf8(TGameFrame1::kName),
         .create = [](FrameServices& services, QWidget* parent) { return new TGameFrame1(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kClosePlayer3},
    };
}

}  // namespace yx
