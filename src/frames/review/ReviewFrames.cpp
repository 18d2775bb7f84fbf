/*
 * Registers the one review frame kind, giving its name, caption, picture, navigation slot,
 * clean-up, due-count flag and a factory that builds a DailyReviewFrame.
 */
#include "frames/review/ReviewFrames.h"

#include "frames/review/DailyReviewFrame.h"

namespace yx {

FrameKinds reviewFrameKinds() {
    return {
        {.name = QStringLiteral("ReviewFrame1"),
         .caption = QStringLiteral("今日复习"),
         .picture = Picture::WordReview,
         .bar = {NavigationItem::WordsAndTexts, 5, "BarButton6"},
         .cleanUp = kCloseClipPlayer,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new DailyReviewFrame(services, parent); },
         .showsDueCount = true},
    };
}

}  // namespace yx
