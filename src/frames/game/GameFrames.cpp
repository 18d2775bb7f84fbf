/*
 * Lists the game library's one frame kind, whose create callback builds a WordMatchingFrame; its
 * clean-up flags combine two constants with a bitwise or.
 */
#include "frames/game/GameFrames.h"

#include "frames/game/WordMatchingFrame.h"

namespace yx {

FrameKinds gameFrameKinds() {
    return {
        {.name = QStringLiteral("GameFrame1"),
         .caption = QStringLiteral("单词连线"),
         .picture = Picture::WordGame,
         .bar = {NavigationItem::WordsAndTexts, 3, "BarButton5"},
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kCloseEffectPlayer,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new WordMatchingFrame(services, parent); }},
    };
}

}  // namespace yx
