#pragma once
// SoundDoneRouter: turns the end of a clip on the clip player into the next step of automatic playback. Only
// while automatic playback runs, and only for the window that holds the current learn state's playback
// receiver (a frame declared with playback, or the mini word window): the window's count of plays left goes
// down by one and its one-shot pause timer is started with the pause of that window's configuration section
// ("JGTime", seconds), read from the file at every event. Ends on the kana and effect players, and ends in a
// learn state that no window holds, do nothing. It listens to the shared player for as long as it lives.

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
