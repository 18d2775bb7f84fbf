#pragma once
// The frames of the pronunciation group made known to the frame registry: the kana chart "VoiceFrame2".

namespace yx {

class FrameRegistry;
class SoundRecorder;
struct FrameServices;

// Supplies the factory of the kana chart; the services and the recorder must outlive the registry's frames.
void registerVoiceFrames(FrameRegistry& registry, const FrameServices& services, SoundRecorder& recorder);

}  // namespace yx
