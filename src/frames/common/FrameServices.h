#pragma once
// FrameServices: everything a learning frame is handed when it is made — the application services (clock,
// configuration file, message boxes, skin, program folder), the shared learning state, the content store
// with its in-memory database, the shared player and recorder, playSound for lesson clips and, once they
// exist, the full-screen display and the page that hosts it. Owned by start-up; frames keep a reference
// and never own anything in it.
//
// A frame that wants the player's or the recorder's events connects to their signals with itself as the
// context object, so it hears them exactly while it is hosted.

#include <QString>

#include <functional>

#include "frames/common/AppContext.h"
#include "frames/common/SharedState.h"
#include "review/ReviewRecorder.h"

class QWidget;

namespace yx {

class ContentStore;
class FullScreenDisplay;
class FullScreenHost;
class MemoryDatabase;
class SoundPlay;
class SoundRecorder;
class WorkingTable;

// playSound(SoundCode, Tempo, Mute): plays a lesson clip on player 2 and returns at once.
using PlaySoundFunction = std::function<void(const QString& soundCode, double tempo, bool mute)>;

// The program's playSound over `play`: a clip that cannot be played pauses the automatic playback that
// asked for it (the learner resumes or stops it; nothing waits for an end that never comes), and its error
// goes to the error box.
PlaySoundFunction guardedPlaySound(SharedState& state, PlaySoundFunction play);

struct FrameServices {
    AppContext& app;
    SharedState& state;
    ContentStore& store;
    MemoryDatabase& memory;
    SoundPlay& sound;
    SoundRecorder& recorder;
    PlaySoundFunction playSound;
    // The full-screen display; null until start-up has made it.
    FullScreenDisplay* fullScreen = nullptr;
    // The page the full-screen display shows and steers (the word browse page, the text reading page), or
    // null. A page takes the place when it is made and gives it up when it goes.
    FullScreenHost* fullScreenHost = nullptr;
    // The learner's review, where drills hand their judgements; null when the program keeps none.
    ReviewRecorder* review = nullptr;

    // True when the full-screen display exists and is showing.
    bool fullScreenShowing() const;
    // Gives the keyboard focus to the full-screen display while it shows, else to `fallback`.
    void focusDisplayOr(QWidget* fallback) const;
    // Stops and closes player 2 (the clip player).
    void stopClipPlayer() const;
    // Hands the judgement of the current word of `words` (a word working table with "SoundCode", "HanZi",
    // "JiaMing" and "Lesson") to the review; nothing without one.
    void judgeWord(const WorkingTable& words, Drill drill, DrillOutcome outcome, double seconds = -1.0) const;
};

}  // namespace yx
