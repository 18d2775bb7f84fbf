/*
 * Collects the frame kinds of the word, text, voice, game and review libraries into one
 * FrameRegistry, in that order.
 */
#include "app/startup/ProgramFrames.h"

#include "frames/game/GameFrames.h"
#include "frames/review/ReviewFrames.h"
#include "frames/texts/TextFrames.h"
#include "frames/voice/VoiceFrames.h"
#include "frames/words/WordFrames.h"

namespace yx {

FrameRegistry programFrames() {
    return FrameRegistry(
        {wordFrameKinds(), textFrameKinds(), voiceFrameKinds(), gameFrameKinds(), reviewFrameKinds()});
}

}  // namespace yx
