#include "frames/texts/TextFrames.h"

#include "frames/texts/DocumentFrame.h"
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
        {.name = QString::fromUtf8(TVoiceFrame1::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TVoiceFrame1(services, parent); },
         .barGroup = 0,
         .placement = FramePlacement::Fill,
         .lessonMenu = false,
         .cleanUp = 0},
        {.name = QString::fromUtf8(TGrammarFrame::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TGrammarFrame(services, parent); },
         .barGroup = 2,
         .placement = FramePlacement::Fill,
         .lessonMenu = false,
         .cleanUp = 0},
    };
}

}  // namespace yx
