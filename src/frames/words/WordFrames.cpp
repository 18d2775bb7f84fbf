#include "frames/words/WordFrames.h"

#include "frames/words/WordFrame01.h"

namespace yx {

FrameKinds wordFrameKinds() {
    return {
        {.name = QLatin1String(TWordFrame01::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TWordFrame01(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kDiscardRecording},
    };
}

}  // namespace yx
