#include "frames/texts/TextFrames.h"

#include "frames/texts/TextFrame01.h"

namespace yx {

FrameKinds textFrameKinds() {
    return {
        {.name = QString::fromUtf8(TTextFrame01::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TTextFrame01(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp},
    };
}

}  // namespace yx
