#include "frames/common/AutoPlaybackCycle.h"

#include <QAbstractButton>

#include "frames/common/FrameServices.h"

namespace yx {

AutoPlaybackCycle::AutoPlaybackCycle(FrameServices& services, const PlaybackKeys& keys,
                                     PlaybackControls controls, PlaybackHooks hooks)
    : services_(services),
      keys_(keys),
      controls_(controls),
      hooks_(std::move(hooks)),
      pauseTimer_(services.app.clock, 1) {
    pauseTimer_.setCallback([this] { pauseEnded(); });
}

void AutoPlaybackCycle::play() {
    controls_.play->hide();
    controls_.pause->show();
    controls_.stop->setEnabled(true);
    controls_.previous->setEnabled(false);
    controls_.next->setEnabled(false);
    controls_.settings->setEnabled(false);
    hooks_.focus();
    speakTimes_ = services_.app.config.read(keys_.speakTimes);
    // Set before the clip starts: its end event acts only while playback runs.
    services_.state.autoPlaying = true;
    hooks_.playCurrent();
}

void AutoPlaybackCycle::pause() {
    controls_.play->setText(QString::fromUtf8(kResumeCaption));
    controls_.play->show();
    controls_.pause->hide();
    controls_.stop->setEnabled(true);
    controls_.settings->setEnabled(true);
    halt();
    hooks_.focus();
}

void AutoPlaybackCycle::stop() {
    controls_.play->setText(QString::fromUtf8(kReplayCaption));
    controls_.play->show();
    controls_.pause->hide();
    controls_.stop->setEnabled(false);
    hooks_.navigationAfterStop();
    controls_.settings->setEnabled(true);
    halt();
    hooks_.focus();
}

void AutoPlaybackCycle::end() {
    pauseTimer_.stop();
    if (!services_.state.autoPlaying)
        return;
    services_.state.autoPlaying = false;
    controls_.settings->setEnabled(true);
}

void AutoPlaybackCycle::halt() {
    services_.state.autoPlaying = false;
    // A step still pending would replay the item over the clip of a quick "继续".
    pauseTimer_.stop();
    services_.stopClipPlayer();
}

void AutoPlaybackCycle::pauseEnded() {
    pauseTimer_.stop();
    if (!services_.state.autoPlaying)
        return;
    // A count of 0 or less in the file still means one play, never an endless repeat.
    if (speakTimes_ > 0) {
        hooks_.playCurrent();
        return;
    }
    speakTimes_ = services_.app.config.read(keys_.speakTimes);
    hooks_.moveOn();
}

}  // namespace yx
