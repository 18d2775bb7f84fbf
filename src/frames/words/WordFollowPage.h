#pragma once
// WordFollowPage: page 1 of the word learning frame, "跟读记忆". One word at a time between the previous
// and the next word of the lesson (the strips GD_YiXueLabel and GD_WeiXueLabel, shown while [WordCJ]
// GD_YX_WX_Disp is on): its Japanese, romanisation and meaning lines, its position, its clip on "发 音",
// the learner's mark "已跟读" (GD_Flag of the working table, shown as Image1 until the next load), and the
// recording panel with its spectrum for the learner's own voice, and beside it the comparison of the last
// take with the word's clip (pitch curves, score, hints). A take belongs to one word: moving to another
// word, another mode, a reload or the frame's end stops a running recording, drops the take and clears the
// comparison.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace yx {

class PitchComparisonView;
class RecordingPanel;
class TakeComparison;
class WordLinesPanel;
class WorkingTable;
struct FrameServices;

// What the page needs of its frame.
struct FollowPageHooks {
    std::function<void()> playCurrent;  // plays the current word with the frame's tempo and mute
    const bool* loading = nullptr;      // init_BZ: the row-change display is suppressed
};

class WordFollowPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kMarkedFlag = "1";

    // The page is named "sTabSheet2". `table` is the frame's WordTemp and outlives the page's use of it.
    WordFollowPage(FrameServices& services, WorkingTable& table, FollowPageHooks hooks,
                   QWidget* parent = nullptr);
    ~WordFollowPage() override;

    // The frame's set-up: the recording controls (devices, channels, volume, the spectrum in the skin's
    // colours) and the release of the recorder's last take.
    void setUpRecording();
    // The spectrum takes the skin's current colours.
    void applySkinColours();
    // Ends a running recording and drops the take; the recorder is idle afterwards.
    void abandonTake();

    // Empties the five lines (mode entry).
    void clearDisplay();
    // The first display after a load: the neighbour list, the first word with its strips, previous off,
    // and the first word's clip.
    void firstDisplay();
    // ABSQuery_TempAfterScroll on page 1: the take of the word left is dropped; the new word is shown and
    // played.
    void rowChanged();
    // The neighbours of row `GD_RecNo` of `GD_RecCount` rows: the previous word's Japanese line above (empty
    // on the first row), the next word's below (empty on the last row).
    void YX_JX_Disp(int GD_RecNo, int GD_RecCount);

    // The Japanese line of every row of the working table in row order, rebuilt at each load.
    QStringList GD_LearnStrList;

    QLabel* GD_YiXueLabel = nullptr;
    WordLinesPanel* sPanel11 = nullptr;  // GD_DispLabel, GD_RomanLabel, GD_ChineseLabel
    QLabel* GD_WeiXueLabel = nullptr;
    QLabel* GD_JSLabel = nullptr;
    QLabel* Image1 = nullptr;
    QToolButton* sSpeedButton15 = nullptr;  // previous
    QToolButton* sSpeedButton16 = nullptr;  // next
    QToolButton* sSpeedButton17 = nullptr;  // mark as followed
    QPushButton* sBitBtn7 = nullptr;        // "发 音"
    RecordingPanel* recordingPanel = nullptr;
    PitchComparisonView* comparisonView = nullptr;

private:
    QWidget* buildWordColumn();
    QWidget* buildControls();
    // The current word: lines, position, mark, strips and the previous/next buttons.
    void showCurrentWord();
    void updateNavigation();
    void markFollowed();
    bool neighboursShown() const;
    // The recorder's report that a take is finalised: compared with the current word's clip.
    void takeFinalised(int result);

    FrameServices& services_;
    WorkingTable& table_;
    FollowPageHooks hooks_;
    std::unique_ptr<TakeComparison> comparison_;
    bool recordingHere_ = false;  // the recorder's running or finalising take was started on this page
};

}  // namespace yx
