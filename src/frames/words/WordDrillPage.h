#pragma once
// WordDrillPage: what the two drill pages of the word learning frame share — word-by-word (page 2) and
// spelling (page 3). Both treat the lesson as a learning queue over the frame's working table: the head word
// is shown in the view the learner chose ("单词认知", "词义认知", "听力认知", stored under the page's key)
// and played; a word mastered leaves the queue, any other goes behind all others; the last word ends the
// round with a box that goes on (OK) or restarts the round (Cancel). The table itself stays whole: the
// queue only moves it to the head, and the row change that move causes is left to the page.
//
// A word is judged once: each page keeps the phase of its head word, and from the judgement until the next
// word shows, answers and buttons that would judge it again are ignored.

#include <QWidget>

#include <functional>

#include "core/Settings.h"
#include "frames/common/LearningQueue.h"
#include "frames/words/WordLinesPanel.h"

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

// How the two pages differ in their shared parts: object names and the key of the view.
struct DrillPageNames {
    const char* page;        // "sTabSheet3"
    const char* linesPanel;  // "sPanel49"
    const char* prefix;  // "ZC": "ZC_DispLabel", "ZC_sRadioButton1", "ZC_JSLabel", "ZC_RecCount_Label" …
    const char* playButton;  // "sSpeedButton11"
    IntKey viewKey;          // where the chosen view is stored
};

class WordDrillPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kDoneCaption = "完成:";
    static constexpr const char* kTotalCaption = "总共:";

    WordDrillPage(FrameServices& services, WorkingTable& table, DrillPageNames names, DrillPageHooks hooks,
                  QWidget* parent = nullptr);

    // Every mode entry: empty lines, the counters without numbers.
    virtual void clearForModeEntry();
    // The entry of this page's own mode: checks the view stored under the page's key (none for a number
    // other than 1 … 3; the word view applies then).
    void checkStoredView();
    // The first display after a load: a new round over the whole table in its order, the head word shown
    // and played.
    void firstDisplay();
    // A row change of the working table on this page: a move of the queue is the page's own; any other
    // move of the table goes back to the head.
    void rowChanged();

    // The checked view, or 0 when none is checked.
    int checkedView() const;
    QRadioButton* viewButton(int view) const;
    LearningQueue& queue() { return queue_; }
    const LearningQueue& queue() const { return queue_; }

protected:
    // The page's own controls go between the lines and the view and counter bar.
    QVBoxLayout* body() const { return body_; }
    // What the page does when a new head word is shown (after lines, view and counter): it asks for the
    // word.
    virtual void headShown() = 0;
    // A view was chosen by the learner or by the mode entry.
    virtual void viewChosen() {}
    // The play button ("发 音").
    virtual void playClicked() { hooks_.playCurrent(); }

    // Shows the head word as a new word: the table at the head, lines in the checked view, the counter.
    void showHead();
    // The head leaves the queue (right) or goes behind all others (wrong), and the new head shows.
    void judgeAndShowNext(bool right);
    // The last word was judged: the counter shows all, and the box asks whether to go on.
    void finishRound(const char* text);
    void applyView();
    void play() { hooks_.playCurrent(); }
    WordLinesPanel& lines() { return *lines_; }

    FrameServices& services_;
    WorkingTable& table_;
    DrillPageHooks hooks_;

private:
    QWidget* buildViewBar(const DrillPageNames& names);
    void viewToggled(int view, bool checked);

    IntKey viewKey_;
    WordLinesPanel* lines_ = nullptr;
    QButtonGroup* views_ = nullptr;
    QLabel* doneLabel_ = nullptr;   // prefix + "_JSLabel": "完成:" + words learnt
    QLabel* totalLabel_ = nullptr;  // prefix + "_RecCount_Label": "总共:" + words in the round
    QVBoxLayout* body_ = nullptr;
    LearningQueue queue_;
};

}  // namespace yx
