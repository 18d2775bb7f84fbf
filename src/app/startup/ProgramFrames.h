#pragma once
// The frame kinds of the program: every frame library's declarations, in one registry.

#include "app/FrameRegistry.h"

namespace yx {

FrameRegistry programFrames();

}  // namespace yx
