#pragma once
// SoundDoneRouter: turns the end of a clip on player 2 into the next step of automatic playback. Only while
// autoPlaying, and only for learnState 1 (word learning), 8 (mini word window) and 9 (text reading): the
// window's SpeakTimes is counted down and its one-shot pause timer is started with that window's JGTime
// seconds, read from the configuration file at every event. Ends of players 1 and 3, and every end in any
// other state, do nothing. It listens to the shared player for as long as it lives.

#include <QObject>

#include "core/ConfigIni.h"
#include "frames/common/SharedState.h"

namespace yx {

class SoundPlay;

class SoundDoneRouter : public QObject {
    Q_OBJECT
public:
    SoundDoneRouter(SharedState& state, ConfigIni& config, SoundPlay& sound);

    // The end of the sound of player `player`.
    void soundDone(int player);

private:
    SharedState& state_;
    ConfigIni& config_;
};

}  // namespace yx
