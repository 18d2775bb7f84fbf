#pragma once
// The frame kinds of the daily review library: "ReviewFrame1" (今日复习).

#include "frames/common/FrameKind.h"

namespace yx {

FrameKinds reviewFrameKinds();

}  // namespace yx
