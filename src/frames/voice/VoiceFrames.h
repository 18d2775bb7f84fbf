#pragma once
// The pronunciation frames this library declares to the shell: the kana chart "VoiceFrame2" and the kana
// exercises "VoiceFrame3" and voice repeat "VoiceRepeatFrame".

#include "frames/common/FrameKind.h"

namespace yx {

FrameKinds voiceFrameKinds();

}  // namespace yx
