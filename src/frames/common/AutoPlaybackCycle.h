#pragma once
// AutoPlaybackCycle: the automatic playback of a frame's list — play, pause ("继续") and stop ("播放"), the
// count of plays still due for the current item (SpeakTimes) and the one-shot pause timer that the
// end-of-clip handler starts after each clip. When the timer fires during playback the item is
// played again while plays are due; otherwise the count is reloaded from the configuration file and the
// frame moves on (the word frame to the next row or back to the first, the text frame possibly to a stop).
// While playback runs, the settings panel is disabled.

#include <functional>

#include "core/Settings.h"
#include "frames/common/SharedState.h"

class QAbstractButton;
class QWidget;

namespace yx {

struct FrameServices;

// The controls that the playback drives.
struct PlaybackControls {
    QAbstractButton* play = nullptr;      // "播 放" / "继续" / "播放"
    QAbstractButton* pause = nullptr;     // "暂 停", in the play button's place
    QAbstractButton* stop = nullptr;      // "停 止"
    QAbstractButton* previous = nullptr;  // "上一个"
    QAbstractButton* next = nullptr;      // "下一个"
    QWidget* settings = nullptr;          // the frame's settings panel
};

// What the playback asks of its frame.
struct PlaybackHooks {
    std::function<void()> playCurrent;          // play the current item's clip
    std::function<void()> moveOn;               // the current item has had all its plays
    std::function<void()> focus;                // focus the full-screen display or the list
    std::function<void()> navigationAfterStop;  // set previous and next for the current row
};

class AutoPlaybackCycle : public AutoPlayReceiver {
public:
    static constexpr const char* kPlayCaption = "播 放";
    static constexpr const char* kResumeCaption = "继续";
    static constexpr const char* kReplayCaption = "播放";

    AutoPlaybackCycle(FrameServices& services, const PlaybackKeys& keys, PlaybackControls controls,
                      PlaybackHooks hooks);

    // The play button: starts playing at the current item with a fresh count.
    void play();
    // The pause button: pauses; play ("继续") resumes at the current item.
    void pause() override;
    // The stop button: ends playback; previous and next follow the current row again.
    void stop();
    // A mode change or a reload: playback ends without touching the buttons.
    void end();

    // AutoPlayReceiver
    int& speakTimes() override { return speakTimes_; }
    Timer& autoSpeakTimer() override { return pauseTimer_; }
    const char* pauseSection() const override { return keys_.speakTimes.section; }

private:
    // The pause after a clip is over.
    void pauseEnded();
    // Pause and stop: playback off, player 2 silent, a pending step dropped.
    void halt();

    FrameServices& services_;
    PlaybackKeys keys_;
    PlaybackControls controls_;
    PlaybackHooks hooks_;
    int speakTimes_ = 0;
    Timer pauseTimer_;  // the pause after each clip
};

}  // namespace yx
