#include "frames/texts/TextFrames.h"

#include "frames/texts/DocumentFrame.h"
#include "frames/texts/TextReadingFrame.h"

namespace yx {

FrameKinds textFrameKinds() {
    return {
        {.name = QString::fromUtf8(TextReadingFrame::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TextReadingFrame(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp},
        {.name = QString::fromUtf8(PronunciationDocumentFrame::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new PronunciationDocumentFrame(services, parent); },
         .barGroup = 0,
         .placement = FramePlacement::Fill,
         .lessonMenu = false,
         .cleanUp = 0},
        {.name = QString::fromUtf8(GrammarDocumentFrame::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new GrammarDocumentFrame(services, parent); },
         .barGroup = 2,
         .placement = FramePlacement::Fill,
         .lessonMenu = false,
         .cleanUp = 0},
    };
}

}  // namespace yx
