#pragma once
// ListPlayerPage: the list player of a lesson frame. It shows the current row of the frame's working table
// in two large lines (Japanese, Chinese) with its position, lists the table in a grid, and plays the rows one
// after the other with automatic playback (play, pause, stop) or by hand (previous, next, a click in the
// grid). While the full-screen display is showing, each display is copied to it and it takes the focus; a
// double-click on the display shows it. The word browse page and the text reading frame are made of it; a
// frame gives what it lists (the lines of a row, the grid's columns), what a play is and how the page looks.
// The page is the receiver of automatic playback in its learn state and the host of the full-screen display
// for as long as it lives.

#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "frames/common/AutoPlaybackCycle.h"
#include "frames/common/FullScreenDisplay.h"
#include "ui/KanaAccentLabel.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace yx {

class RecordGrid;
class WorkingTable;
class WorkingTableModel;
struct FrameServices;

// The two lines shown for a row, and the accent marked on the Japanese line (none for a sentence).
struct ListLines {
    QString japanese;
    QString chinese;
    KanaAccent accent;
};

// A column of the grid: the table field, its caption, its starting width in pixels and its share of the
// grid's width when the grid is resized. The first column is shown in the Japanese font.
struct ListColumn {
    QString field;
    QString caption;
    int width = 0;
    double fraction = 0;
};

// How the page is laid out; the defaults are the word list's.
struct ListPlayerLook {
    int margin = 6;                      // around the page and between display, buttons and grid
    int displayHeight = 120;             // height of the display panel
    QMargins lineMargins{10, 8, 10, 8};  // inside the display panel
    int lineSpacing = -1;                // between the two lines; -1: the style's
    int japaneseHeight = 0;              // fixed height of the Japanese line; 0: as its text needs
    bool wrapLines = false;              // long lines break into several
    int buttonHeight = 30;               // least height of the buttons
    int buttonBarHeight = 0;             // fixed height of the button bar; 0: as the buttons need
    int positionPixelSize = 0;           // the position label in the Latin font of this size, as tall as
                                         // the buttons; 0: the page's font
};

// What the page asks of its frame.
struct ListPlayerHooks {
    std::function<ListLines()> currentLines;    // the lines of the current row
    std::function<void()> playCurrent;          // plays the current row with the frame's tempo and mute
    std::function<void()> moveOn;               // automatic playback: the current row has had all its plays
    std::function<QString()> lessonCaption;     // the text of the frame's lesson label
    std::function<QString()> fullScreenLesson;  // the full-screen display's top bar; default: the caption
    QWidget* settingsPanel = nullptr;           // disabled while playback runs
    const bool* loading = nullptr;              // while set, a row change shows and plays nothing
};

struct ListPlayerSetup {
    PlaybackKeys playbackKeys;
    std::vector<ListColumn> columns;
    ListPlayerHooks hooks;
    ListPlayerLook look;
};

class ListPlayerPage : public QWidget, public FullScreenHost {
    Q_OBJECT
public:
    static constexpr const char* kFullScreenHint = "双击全屏模式";

    // The page is named "sTabSheet1". `table` outlives the page's use of it; a frame whose table goes
    // before its child widgets detaches the grid first (setGridSource(false)).
    ListPlayerPage(FrameServices& services, WorkingTable& table, ListPlayerSetup setup,
                   QWidget* parent = nullptr);
    ~ListPlayerPage() override;

    AutoPlaybackCycle& playback() { return *playback_; }

    // Empties the two lines.
    void clearDisplay();
    // The first display after a load: the first row, its position, the idle buttons ("继续" of a paused
    // playback becomes "播放"; play and next are disabled for an empty list) and the focus; the full-screen
    // display, while it shows, gets the lesson, the lines and the position.
    void firstDisplay();
    // The table's row change: shows and plays the new current row.
    void rowChanged();
    // The grid's data source on or off.
    void setGridSource(bool enabled);
    // Shows `text` in the position label ("n/m").
    void setPositionText(const QString& text);
    // The full-screen button and a double-click on the display: shows the full-screen display.
    void showFullScreen();
    // Ends playback that was started, running or paused, as the stop button does; nothing while the stop
    // button is off.
    void endStartedPlayback();

    // FullScreenHost
    QString fullScreenLesson() const override;
    QString fullScreenJapanese() const override;
    QString fullScreenChinese() const override;
    KanaAccent fullScreenAccent() const override;
    QString fullScreenPosition() const override;
    bool isAutoPlaying() const override;
    void playCurrentOnce() override;
    void startAutoPlay() override;
    void stopAutoPlay() override;
    void showPrevious() override;
    void showNext() override;

    // The two lines of the display, the buttons and the grid (found by tests; object names "LL_DispLabel",
    // "LL_ChineseLabel", "sBitBtn1" … "sBitBtn5", "DBGridEh1").
    KanaAccentLabel* japaneseLine() const { return japaneseLine_; }
    QLabel* chineseLine() const { return chineseLine_; }
    QPushButton* playButton() const { return playButton_; }
    QPushButton* pauseButton() const { return pauseButton_; }
    QPushButton* stopButton() const { return stopButton_; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* nextButton() const { return nextButton_; }
    RecordGrid* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* buildDisplay(const ListPlayerLook& look);
    QWidget* buildButtons(const ListPlayerLook& look);
    void buildGrid(const std::vector<ListColumn>& columns);
    // The lines and the position of the current row, copied to the full-screen display while it shows.
    void showCurrentRow();
    // Previous and next by the current row: first row (a one-row list included) → previous off, next on;
    // last row → previous on, next off; else both on.
    void setNavigation();
    void previousClicked();
    void nextClicked();
    void focusDisplay();

    FrameServices& services_;
    WorkingTable& table_;
    ListPlayerHooks hooks_;
    WorkingTableModel* model_ = nullptr;
    std::unique_ptr<AutoPlaybackCycle> playback_;

    QFrame* display_ = nullptr;  // the two lines
    KanaAccentLabel* japaneseLine_ = nullptr;
    QLabel* chineseLine_ = nullptr;
    QLabel* positionLabel_ = nullptr;  // "n/m"
    QPushButton* playButton_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QToolButton* fullScreenButton_ = nullptr;
    RecordGrid* grid_ = nullptr;
};

}  // namespace yx
