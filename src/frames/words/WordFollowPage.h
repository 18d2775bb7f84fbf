#pragma once
// WordFollowPage: page 1 of the word learning frame, "跟读记忆". One word at a time between the previous
// and the next word of the lesson (the neighbour strips, shown while the configuration's neighbour display
// is on): its Japanese, romanisation and meaning lines, its position, its clip on "发 音", the learner's
// mark "已跟读" (the field "GD_Flag" of the working table, shown as a tick until the next load), and the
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
    const bool* loading = nullptr;      // while set (a set-up or load), a row change shows and plays nothing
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
    // A row change of the working table on page 1: the take of the word left is dropped; the new word is
    // shown and played.
    void rowChanged();
    // The mode's entry: the focus on "发 音".
    void focusSpeakButton();

    // The Japanese line of every row of the working table in row order, rebuilt at each load.
    const QStringList& japaneseLines() const { return japaneseLines_; }
    RecordingPanel& recordingPanel() { return *recordingPanel_; }
    const PitchComparisonView& comparisonView() const { return *comparisonView_; }

private:
    QWidget* buildWordColumn();
    QWidget* buildControls();
    // The current word: lines, position, mark, strips and the previous/next buttons.
    void showCurrentWord();
    void updateNavigation();
    void markFollowed();
    bool neighboursShown() const;
    // The neighbours of row `row` of `rowCount` rows: the previous word's Japanese line above (empty on the
    // first row), the next word's below (empty on the last row).
    void showNeighbours(int row, int rowCount);
    // The recorder's report that a take is finalised: compared with the current word's clip.
    void takeFinalised(int result);

    FrameServices& services_;
    WorkingTable& table_;
    FollowPageHooks hooks_;
    QStringList japaneseLines_;

    QLabel* previousWordStrip_ = nullptr;    // "GD_YiXueLabel"
    WordLinesPanel* lines_ = nullptr;        // "sPanel11": "GD_DispLabel", "GD_RomanLabel", "GD_ChineseLabel"
    QLabel* nextWordStrip_ = nullptr;        // "GD_WeiXueLabel"
    QLabel* positionLabel_ = nullptr;        // "GD_JSLabel": "3/5"
    QLabel* followedMark_ = nullptr;         // "Image1": the tick of a word marked "已跟读"
    QToolButton* previousButton_ = nullptr;  // "sSpeedButton15"
    QToolButton* nextButton_ = nullptr;      // "sSpeedButton16"
    QToolButton* markButton_ = nullptr;      // "sSpeedButton17": marks the word "已跟读"
    QPushButton* speakButton_ = nullptr;     // "sBitBtn7": "发 音"
    RecordingPanel* recordingPanel_ = nullptr;  // record "sSpeedButton13", play back "sSpeedButton14"
    PitchComparisonView* comparisonView_ = nullptr;
    std::unique_ptr<TakeComparison> comparison_;
    bool recordingHere_ = false;  // the recorder's running or finalising take was started on this page
};

}  // namespace yx
