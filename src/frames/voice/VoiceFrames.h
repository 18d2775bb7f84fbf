#pragma once
// The pronunciation frames this library declares to the shell: the kana chart "VoiceFrame2".

#include "frames/common/FrameKind.h"

namespace yx {

FrameKinds voiceFrameKinds();

}  // namespace yx
