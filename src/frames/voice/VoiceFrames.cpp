#include "frames/voice/VoiceFrames.h"

#include "app/FrameRegistry.h"
#include "frames/voice/VoiceFrame2.h"

namespace yx {

void registerVoiceFrames(FrameRegistry& registry, const FrameServices& services, SoundRecorder& recorder) {
    registry.setFactory(QLatin1String(TVoiceFrame2::kComponentName),
                        [&services, &recorder](QWidget* parent) -> LearningFrame* {
                            return new TVoiceFrame2(services, recorder, parent);
                        });
}

}  // namespace yx
