#include "frames/words/WordFrames.h"

#include "frames/words/WordFrame01.h"
#include "frames/words/WordFrame02.h"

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
        {.name = QLatin1String(TWordFrame02::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TWordFrame02(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp},
    };
}

}  // namespace yx
