#include "frames/common/SoundDoneRouter.h"

#include <algorithm>
#include <climits>

#include "audio/SoundPlay.h"

namespace yx {

SoundDoneRouter::SoundDoneRouter(SharedState& state, ConfigIni& config, SoundPlay& sound)
    : state_(state), config_(config) {
    connect(&sound, &SoundPlay::soundDone, this, &SoundDoneRouter::soundDone);
}

void SoundDoneRouter::soundDone(int player) {
    if (player != SoundPlay::ClipPlayer || !state_.autoPlaying)
        return;
    AutoPlayReceiver* receiver = state_.receiverFor(state_.learnState);
    if (!receiver)
        return;
    const int pauseSeconds = config_.read(playbackKeys(receiver->pauseSection()).pauseSeconds);
    receiver->speakTimes() -= 1;
    // A negative or huge pause in the file would leave the timer unarmed and the playback stuck.
    receiver->autoSpeakTimer().start(std::clamp(pauseSeconds, 0, INT_MAX / 1000) * 1000);
}

}  // namespace yx
