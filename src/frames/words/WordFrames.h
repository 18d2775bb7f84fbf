#pragma once
// The word study frames this library declares to the shell: the word learning frame "WordFrame01" and the
// word review frame "WordFrame02".

#include "frames/common/FrameKind.h"

namespace yx {

FrameKinds wordFrameKinds();

}  // namespace yx
