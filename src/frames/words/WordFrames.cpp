/*
 * Declares the two word frame kinds to the shell, word learning and word review. Each has its
 * name, caption, picture, navigation bar slot, home button and place, lesson menu, cleanup flags
 * and a factory that creates the frame under the given parent.
 */
#include "frames/words/WordFrames.h"

#include "frames/words/WordLearningFrame.h"
#include "frames/words/WordReviewFrame.h"

namespace yx {

// Only the learning frame declares a playback state (browse). Only its cleanup flags add
// kDiscardRecording; its follow-reading page is the one that records.
FrameKinds wordFrameKinds() {
    return {
        {.name = QStringLiteral("WordFrame01"),
         .caption = QStringLiteral("单词初记"),
         .picture = Picture::WordLearn,
         .bar = {NavigationItem::WordsAndTexts, 0, "BarButton1"},
         .home = HomePlace{"Main_SpeedButton_02", {130, 133}},
         .lessonMenu = true,
         .playback = LearnState::WordBrowse,
         .cleanUp = kClipFrameCleanUp | kDiscardRecording,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new WordLearningFrame(services, parent); }},
        {.name = QStringLiteral("WordFrame02"),
         .caption = QStringLiteral("单词复习"),
         .picture = Picture::WordReview,
         .bar = {NavigationItem::WordsAndTexts, 1, "BarButton2"},
         .home = HomePlace{"Main_SpeedButton_01", {321, 247}},
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new WordReviewFrame(services, parent); }},
    };
}

}  // namespace yx
