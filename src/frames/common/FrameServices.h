#pragma once
// FrameServices: everything a learning frame is handed when it is made — the application services (clock,
// configuration file, message boxes, skin, program folder), the shared learning state, the content store
// with its in-memory database, the shared player, the main window's PlaySound and, once it exists, the
// full-screen display. Owned by start-up; frames keep a reference and never own anything in it.

#include <QString>

#include <functional>

#include "app/AppContext.h"
#include "app/SharedState.h"

class QWidget;

namespace yx {

class ContentStore;
class FullScreenDisplay;
class MemoryDatabase;
class SoundPlay;

// The main window's PlaySound(SoundCode, Tempo, Mute): plays a lesson clip on player 2 and returns at once.
using PlaySoundFunction = std::function<void(const QString& soundCode, double tempo, bool mute)>;

struct FrameServices {
    AppContext& app;
    SharedState& state;
    ContentStore& store;
    MemoryDatabase& memory;
    SoundPlay& sound;
    PlaySoundFunction PlaySound;
    // The full-screen display; null until start-up has made it.
    FullScreenDisplay* fullScreen = nullptr;

    // True when the full-screen display exists and is showing.
    bool fullScreenShowing() const;
    // Gives the keyboard focus to the full-screen display while it shows, else to `fallback`.
    void focusDisplayOr(QWidget* fallback) const;
    // Stops and closes player 2 (the clip player).
    void stopClipPlayer() const;
};

}  // namespace yx
