#include "frames/words/WordFrames.h"

#include "frames/words/WordLearningFrame.h"
#include "frames/words/WordReviewFrame.h"

namespace yx {

FrameKinds wordFrameKinds() {
    return {
        {.name = QLatin1String(WordLearningFrame::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new WordLearningFrame(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kDiscardRecording},
        {.name = QLatin1String(WordReviewFrame::kName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new WordReviewFrame(services, parent); },
         .barGroup = 1,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp},
    };
}

}  // namespace yx
