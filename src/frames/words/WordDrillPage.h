#pragma once
// WordDrillPage: what the two drill pages of the word learning frame share — word-by-word (page 2) and
// spelling (page 3). Both treat the lesson as a learning queue over the frame's working table: the head word
// is shown in the view the learner chose ("单词认知", "词义认知", "听力认知", stored under the page's key)
// and played; a word mastered leaves the queue, any other goes behind all others; the last word ends the
// round with a box that goes on (OK) or restarts the round (Cancel). The table itself stays whole: the
// queue only moves it to the head, and the row change that move causes is left to the page.
//
// A word is judged once: from the judgement until the next word shows, answers and buttons that would
// judge it again are ignored.

#include <QWidget>

#include <functional>

#include "core/Settings.h"
#include "frames/common/LearningQueue.h"
#include "frames/words/WordLinesPanel.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace yx {

class WorkingTable;
struct FrameServices;

// What a drill page needs of its frame.
struct DrillPageHooks {
    std::function<void()> playCurrent;    // plays the current word with the frame's tempo and mute
    std::function<QString()> lesson;      // the lesson's name, for the round-end box
    std::function<void()> roundAccepted;  // OK in the round-end box
    std::function<void()> restartRound;   // Cancel in the round-end box: reload and start again
};

// How the two pages differ in their shared parts.
struct DrillPageNames {
    const char* page;        // "sTabSheet3"
    const char* linesPanel;  // "sPanel49"
    const char* prefix;      // "ZC": ZC_DispLabel, ZC_sRadioButton1, ZC_JSLabel, ZC_RecCount_Label …
    const char* playButton;  // "sSpeedButton11"
    IntKey viewKey;          // [WordCJ] ZC_Learn_Mode
};

class WordDrillPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kDoneCaption = "完成:";
    static constexpr const char* kTotalCaption = "总共:";

    WordDrillPage(FrameServices& services, WorkingTable& table, DrillPageNames names, DrillPageHooks hooks,
                  QWidget* parent = nullptr);

    // Every mode entry: empty lines, the counters without numbers, no judgement pending.
    virtual void clearForModeEntry();
    // The entry of this page's own mode: checks the view stored under the page's key (none for a number
    // other than 1 … 3; the word view applies then).
    void checkStoredView();
    // The first display after a load: a new round over the whole table in its order, the head word shown
    // and played.
    void firstDisplay();
    // ABSQuery_TempAfterScroll on this page: a move of the queue is the page's own; any other move of the
    // table goes back to the head.
    void rowChanged();

    // The checked view, or 0 when none is checked.
    int checkedView() const;
    QRadioButton* viewButton(int view) const;
    LearningQueue& queue() { return queue_; }
    // True from a judgement until the next word shows.
    bool isJudged() const { return judged_; }

    WordLinesPanel* lines = nullptr;
    QLabel* JSLabel = nullptr;        // ZC_JSLabel / PX_JSLabel: "完成:" + words learnt
    QLabel* RecCountLabel = nullptr;  // ZC_RecCount_Label / PX_RecCount_Label: "总共:" + RecCount
    QAbstractButton* playButton = nullptr;

protected:
    // The page's own controls go between the lines and the view and counter bar.
    QVBoxLayout* body() const { return body_; }
    // What the page does when a new head word is shown (after lines, view and counter).
    virtual void headShown() = 0;
    // A view was chosen by the learner or by the mode entry.
    virtual void viewChosen() {}
    // The play button ("发 音").
    virtual void playClicked() { hooks_.playCurrent(); }

    // Shows the head word as a new word: the table at the head, lines in the checked view, the counter.
    void showHead();
    // Marks the head judged; false when there is nothing to judge (an empty round, a word already judged).
    bool beginJudgement();
    // The head leaves the queue (right) or goes behind all others (wrong), and the new head shows.
    void judgeAndShowNext(bool right);
    // The last word was judged: the counter shows all, and the box asks whether to go on.
    void finishRound(const char* text);
    void applyView();
    void play() { hooks_.playCurrent(); }

    FrameServices& services_;
    WorkingTable& table_;
    DrillPageHooks hooks_;

private:
    QWidget* buildViewBar(const DrillPageNames& names);
    void viewToggled(int view, bool checked);

    IntKey viewKey_;
    QButtonGroup* views_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    LearningQueue queue_;
    bool judged_ = false;
};

}  // namespace yx
