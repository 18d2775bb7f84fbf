#pragma once
// The start form's end-of-clip handler SoundPlaySoundDone: turns the end of a clip on player 2 into the
// next step of automatic playback. Only while AutoPlaying, and only for LearnState 1 (word learning),
// 8 (mini word window) and 9 (text reading): the window's SpeakTimes is counted down and its one-shot
// pause timer is started with that window's JGTime seconds, read from the configuration file at every
// event. Ends of players 1 and 3, and every end in any other state, do nothing.

#include "app/SharedState.h"
#include "core/ConfigIni.h"

namespace yx {

class SoundDoneRouter {
public:
    SoundDoneRouter(SharedState& state, ConfigIni& config) : state_(state), config_(config) {}

    void SoundPlaySoundDone(int nPlayer);

private:
    SharedState& state_;
    ConfigIni& config_;
};

}  // namespace yx
