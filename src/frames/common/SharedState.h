#pragma once
// The state that the main window, its frames and the end-of-clip handler share: the learning state, whether
// automatic playback runs, and how often the lesson hints have been shown. One instance, owned by start-up.

#include <QtGlobal>

#include <map>

#include "core/Clock.h"

namespace yx {

// What the learner is doing right now, which decides where the end of a clip goes: each mode of the word
// frames, the mini word window and text reading have a state of their own.
enum class LearnState {
    None,
    WordBrowse,
    WordFollow,
    WordByWord,
    WordSpelling,
    ReviewRecall,
    ReviewChoice,
    ReviewDictation,
    MiniWindow,
    TextReading,
};

// What the end-of-clip handler needs of a window with automatic playback (the word learning frame, the mini
// word window, the text reading frame): its count of plays left and its one-shot pause timer.
class AutoPlayReceiver {
public:
    virtual ~AutoPlayReceiver() = default;
    virtual int& speakTimes() = 0;        // plays still due for the current item
    virtual Timer& autoSpeakTimer() = 0;  // the one-shot pause after each clip
    // The configuration section whose "JGTime" is the pause after each clip ("WordCJ", "WordMini", "Text").
    virtual const char* pauseSection() const = 0;
    // Pauses the playback as the window's own pause command does; the window can resume it later.
    virtual void pause() = 0;
};

struct SharedState {
    LearnState learnState = LearnState::None;
    bool autoPlaying = false;
    qint16 hintShowCount = 0;

    // The window that automatic playback in `learnState` drives right now, or null. A window with automatic
    // playback holds its learn state while it lives (the host hands it a frame's playback by the frame's
    // declaration; the mini word window takes its own) and gives it up when it goes.
    AutoPlayReceiver* receiverFor(LearnState learnState) const {
        const auto it = receivers_.find(learnState);
        return it == receivers_.end() ? nullptr : it->second;
    }
    void takeReceiver(LearnState learnState, AutoPlayReceiver* receiver) {
        receivers_[learnState] = receiver;
    }
    // Another window is about to play on the clip player in a learn state of its own: the window playing
    // automatically in the current learn state pauses, so that no pending step of its playback plays over
    // the other window. autoPlaying is clear afterwards.
    void pauseAutoPlayback() {
        if (!autoPlaying)
            return;
        if (AutoPlayReceiver* receiver = receiverFor(learnState))
            receiver->pause();
        autoPlaying = false;
    }
    // Gives up `learnState` when `receiver` still holds it.
    void dropReceiver(LearnState learnState, const AutoPlayReceiver* receiver) {
        const auto it = receivers_.find(learnState);
        if (it != receivers_.end() && it->second == receiver)
            receivers_.erase(it);
    }

private:
    std::map<LearnState, AutoPlayReceiver*> receivers_;
};

}  // namespace yx
