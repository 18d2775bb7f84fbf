#pragma once
// The state that the main window, its frames and the end-of-clip handler share: the learning state, whether
// automatic playback runs, and how often the lesson hints have been shown. One instance, owned by start-up.

#include <QtGlobal>

#include <map>

#include "core/Clock.h"

namespace yx {

// What the learner is doing right now, which decides where the end of a clip goes.
enum class LearnState : int {
    None = 0,
    WordBrowse = 1,  // 1–4: the modes of the word learning frame
    WordFollow = 2,
    WordByWord = 3,
    WordSpelling = 4,
    MiniWindow = 8,
    TextReading = 9,
};
enum : int {
    kLearnNone = int(LearnState::None),
    kLearnWordBrowse = int(LearnState::WordBrowse),
    kLearnWordFollow = int(LearnState::WordFollow),
    kLearnWordByWord = int(LearnState::WordByWord),
    kLearnWordSpelling = int(LearnState::WordSpelling),
    kLearnMiniWindow = int(LearnState::MiniWindow),
    kLearnTextReading = int(LearnState::TextReading),
};

// What the end-of-clip handler needs of a window with automatic playback (the word learning frame, the mini
// word window, the text reading frame): its count of plays left and its one-shot pause timer.
class AutoPlayReceiver {
public:
    virtual ~AutoPlayReceiver() = default;
    virtual int& speakTimes() = 0;        // SpeakTimes
    virtual Timer& autoSpeakTimer() = 0;  // Timer_AutoSpeak (Timer4 of the mini word window)
    // The configuration section whose JGTime is the pause after each clip ("WordCJ", "WordMini", "Text").
    virtual const char* pauseSection() const = 0;
    // Pauses the playback as the window's own pause command does; the window can resume it later.
    virtual void pause() = 0;
};

struct SharedState {
    int learnState = kLearnNone;
    bool autoPlaying = false;
    qint16 hintShowCount = 0;

    // The window that automatic playback in `learnState` drives right now, or null. A window with automatic
    // playback takes its learn state when it is made (1 the word learning frame, 8 the mini word window,
    // 9 the text reading frame) and gives it up when it goes.
    AutoPlayReceiver* receiverFor(int learnState) const {
        const auto it = receivers_.find(learnState);
        return it == receivers_.end() ? nullptr : it->second;
    }
    void takeReceiver(int learnState, AutoPlayReceiver* receiver) { receivers_[learnState] = receiver; }
    // Another window is about to play on player 2 in a learn state of its own: the window playing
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
    void dropReceiver(int learnState, const AutoPlayReceiver* receiver) {
        const auto it = receivers_.find(learnState);
        if (it != receivers_.end() && it->second == receiver)
            receivers_.erase(it);
    }

private:
    std::map<int, AutoPlayReceiver*> receivers_;
};

}  // namespace yx
