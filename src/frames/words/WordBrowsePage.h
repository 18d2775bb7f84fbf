#pragma once
// WordBrowsePage: page 0 of the word learning frame, "浏览记忆". It shows the current word of the working
// table in two large lines with its position, lists the lesson in a grid, and plays the words one after the
// other with the frame's automatic playback (play, pause, stop) or by hand (previous, next, a click in the
// grid). While the full-screen display is showing, each display is copied to it and it takes the focus.

#include <QWidget>

#include <functional>
#include <memory>

#include "frames/common/AutoPlaybackCycle.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace yx {

class RecordGrid;
class WorkingTable;
class WorkingTableModel;
struct FrameServices;

// What the page needs of its frame.
struct BrowsePageHooks {
    std::function<void()> playCurrent;       // plays the current word with the frame's tempo and mute
    std::function<QString()> lessonCaption;  // the text of the frame's lesson label
    QWidget* settingsPanel = nullptr;        // disabled while playback runs
    const bool* loading = nullptr;           // init_BZ: the row-change display is suppressed
};

class WordBrowsePage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kFullScreenHint = "双击全屏模式";

    WordBrowsePage(FrameServices& services, WorkingTable& table, BrowsePageHooks hooks,
                   QWidget* parent = nullptr);
    ~WordBrowsePage() override;

    AutoPlaybackCycle& playback() { return *playback_; }

    // Empties the two lines (a mode entry).
    void clearDisplay();
    // The first display after a load: the first word, its position and the idle buttons.
    void firstDisplay();
    // ABSQuery_TempAfterScroll on this page: shows and plays the new current word.
    void rowChanged();
    // The grid's data source on (browse mode) or off (the other modes).
    void setGridSource(bool enabled);
    // sSpeedButton5Click and the double-click on the display: shows the full-screen display.
    void showFullScreen();

    QLabel* LL_DispLabel = nullptr;
    QLabel* LL_ChineseLabel = nullptr;
    QLabel* LL_JSPanel = nullptr;
    QPushButton* sBitBtn1 = nullptr;  // play
    QPushButton* sBitBtn2 = nullptr;  // pause
    QPushButton* sBitBtn3 = nullptr;  // stop
    QPushButton* sBitBtn4 = nullptr;  // previous
    QPushButton* sBitBtn5 = nullptr;  // next
    QToolButton* sSpeedButton5 = nullptr;
    RecordGrid* DBGridEh1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* buildDisplay();
    QWidget* buildButtons();
    void buildGrid();
    void showCurrentWord();
    // Previous and next by the current row: first row (a one-word lesson included) → previous off, next
    // on; last row → previous on, next off; else both on.
    void setNavigation();
    void sBitBtn4Click();
    void sBitBtn5Click();
    void DBGridEh1CellClick();
    void focusDisplay();

    FrameServices& services_;
    WorkingTable& table_;
    BrowsePageHooks hooks_;
    QFrame* sPanel4_ = nullptr;
    WorkingTableModel* model_ = nullptr;
    std::unique_ptr<AutoPlaybackCycle> playback_;
};

}  // namespace yx
