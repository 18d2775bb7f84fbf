#pragma once
// The text frames this library declares to the shell: the text reading frame "TextFrame01" and the document
// viewers "VoiceFrame1" (the pronunciation introduction) and "GrammarFrame" (the grammar notes). The library
// also holds the one full-screen display of the run (FullScreenWindow.h), which start-up makes after the main
// window.

#include "frames/common/FrameKind.h"

namespace yx {

FrameKinds textFrameKinds();

}  // namespace yx
