#include "frames/voice/VoiceFrames.h"

#include "frames/voice/VoiceFrame2.h"
#include "frames/voice/VoiceFrame3.h"
#include "frames/voice/VoiceRepeatFrame.h"

namespace yx {

FrameKinds voiceFrameKinds() {
    return {
        {.name = QLatin1String(TVoiceFrame2::kComponentName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TVoiceFrame2(services, parent); },
         .barGroup = 0,
         .placement = FramePlacement::Fixed,
         .lessonMenu = false,
         .cleanUp = kClosePlayer1 | kDiscardRecording | kEmptyTemp},
        {.name = QLatin1String(TVoiceFrame3::kComponentName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TVoiceFrame3(services, parent); },
         .barGroup = 0,
         .placement = FramePlacement::Fixed,
         .lessonMenu = false,
         .cleanUp = kClosePlayer2 | kEmptyTemp},
        {.name = QLatin1String(TVoiceRepeatFrame::kComponentName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TVoiceRepeatFrame(services, parent); },
         .barGroup = 2,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kDiscardRecording},
    };
}

}  // namespace yx
