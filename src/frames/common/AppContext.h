#pragma once
// The services that windows and frames are handed at construction: time, the configuration file, message
// boxes, the skin and the program folder. Owned by the start-up sequence; every window keeps a reference.

#include "core/Clock.h"
#include "core/ConfigIni.h"
#include "core/ProgramFolder.h"
#include "core/Prompts.h"
#include "ui/Skin.h"

namespace yx {

struct AppContext {
    ProgramFolder folder;
    Clock& clock;
    ConfigIni& config;
    Prompts& prompts;
    Skin& skin;
};

}  // namespace yx
