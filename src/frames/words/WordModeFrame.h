#pragma once
// WordModeFrame: what the two word frames with learning modes share. The lesson's words are copied into the
// working table WordTemp shortly after each mode entry (the load timer); the settings bar of plays,
// pause, random order, mute and speed is bound to the frame's section; the mode bar at the foot switches the
// pages; and the section's progress keys choose the mode a set-up starts in and mark the modes done.
//
// A frame builds its pages into the page stack pages_, one per mode in order, and then calls layOutFrame().
// It answers a mode entry in two steps: leaveRound() before the page changes, prepareMode() after.

#include <QString>

#include <vector>

#include "content/LessonLoader.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/SettingsBar.h"
#include "frames/common/SharedState.h"
#include "frames/words/WordSettingsBar.h"

class QCheckBox;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace yx {

struct FrameServices;

class WordModeFrame : public LessonFrame {
    Q_OBJECT
public:
    static constexpr int kLoadDelayMs = 200;

    // The keys of the frame's section beyond its lesson and settings bar.
    struct ProgressKeys {
        IntKey finishProgress;         // 0: a new lesson, 1: under way, 2: every mode done
        IntKey unfinishedMode;         // the mode to start in while under way
        std::vector<IntKey> modeDone;  // by mode 1 …: non-zero once its round was finished
    };
    // What a frame declares of itself to this part.
    struct Declaration {
        LessonKeys lesson;
        WordSettingsKeys settings;
        ProgressKeys progress;
        std::vector<QString> modeCaptions;
        std::vector<LearnState> modeStates;  // the learn state of each mode, from mode 1
        // Shown after the lesson's name when a set-up finds every mode done.
        const char* finishedText;
    };

    WordModeFrame(FrameServices& services, Declaration declaration, QWidget* parent);
    ~WordModeFrame() override;

    // Starts in the mode the stored progress names.
    void setUp() override;
    void cleanUp() override;

    WorkingTable& workingTable() { return words_; }
    ModeBar& modeBar() { return *modeBar_; }
    Timer& loadTimer() { return loadTimer_; }
    // The number of words the last load copied into the working table.
    int wordCount() const { return wordCount_; }

protected:
    // Builds the settings bar into settingsPanel_ … speedSlider_.
    void buildSettingsBar(WordSettingsHandlers handlers);
    // Adds the empty page shown until a mode is entered and lays the frame out: settings bar, pages, mode
    // bar.
    void layOutFrame();
    // The page of a mode is shown; −1 while the empty page shows.
    int shownMode() const;

    // The pages' own part of the set-up (a recording page's devices), before the settings are read.
    virtual void setUpPages() {}
    // Reads the settings bar's values and the lesson choice.
    virtual void readSettings();
    // A mode button was clicked: what the round being left must stop before the page changes.
    virtual void leaveRound() = 0;
    // The page of `mode` shows and the learn state is the mode's: the settings and page the mode wants.
    virtual void prepareMode(int mode) = 0;

    // Copies the lesson's words into the working table and keeps their count (wordCount()). Callers hold the
    // set-up guard, so that a content error ends the load with its error box and the frame stays usable.
    LessonLoad loadLesson(LoadOptions options);
    // Plays a clip at the bar's speed and mute; an empty code plays nothing.
    void playClip(const QString& soundCode);

    WorkingTable words_;
    ModeBar* modeBar_ = nullptr;
    Timer loadTimer_;
    bool randomOrder_ = false;

    SettingsBar* settingsPanel_ = nullptr;
    QSpinBox* speakTimesSpin_ = nullptr;   // "sSpinEdit1"
    QSpinBox* pauseSpin_ = nullptr;        // "sSpinEdit2"
    QCheckBox* randomOrderBox_ = nullptr;  // "sCheckBox1"
    QCheckBox* muteBox_ = nullptr;         // "sCheckBox2"
    QSlider* speedSlider_ = nullptr;       // "sTrackBar1"
    QStackedWidget* pages_ = nullptr;      // "sPageControl1": a page per mode, then the empty page

private:
    void enterStartingMode();
    void enterMode(int mode);

    Declaration declaration_;
    int wordCount_ = 0;
};

}  // namespace yx
