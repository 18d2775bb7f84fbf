#include "frames/voice/VoiceFrames.h"

#include "frames/voice/KanaChartFrame.h"
#include "frames/voice/KanaDrillFrame.h"
#include "frames/voice/VoiceRepeatFrame.h"

namespace yx {

FrameKinds voiceFrameKinds() {
    return {
        {.name = QLatin1String(KanaChartFrame::kComponentName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new KanaChartFrame(services, parent); },
         .barGroup = 0,
         .placement = FramePlacement::Fixed,
         .lessonMenu = false,
         .cleanUp = kClosePlayer1 | kDiscardRecording | kEmptyTemp},
        {.name = QLatin1String(KanaDrillFrame::kComponentName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new KanaDrillFrame(services, parent); },
         .barGroup = 0,
         .placement = FramePlacement::Fixed,
         .lessonMenu = false,
         .cleanUp = kClosePlayer2 | kEmptyTemp},
        {.name = QLatin1String(VoiceRepeatFrame::kComponentName),
         .create = [](FrameServices& services,
                      QWidget* parent) { return new VoiceRepeatFrame(services, parent); },
         .barGroup = 2,
         .placement = FramePlacement::Fill,
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kDiscardRecording},
    };
}

}  // namespace yx
