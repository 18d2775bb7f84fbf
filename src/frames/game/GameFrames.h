#pragma once
// The frame kinds of the word game library: "GameFrame1" (单词连线).

#include "frames/common/FrameKind.h"

namespace yx {

FrameKinds gameFrameKinds();

}  // namespace yx
