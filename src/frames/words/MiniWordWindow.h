#pragma once
// MiniWordWindow ("迷你单词"): the mini word window — a small borderless strip on top of every window at the top
// centre of the screen that plays one lesson's words over and over while the main window is hidden, showing
// each word and, a second later, its meaning. It has no buttons: everything, the choice of lesson included,
// is done from its popup menu. Plays per word and the pause after each play are kept in [WordMini]. One
// instance lives for the whole run; it is the receiver of automatic playback in learnState 8.
//
// Opening pauses the automatic playback of the frame under the main window and closing gives that frame its
// learn state back, so the frame can resume where it was.

#include <QString>
#include <QWidget>

#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/PageTimers.h"
#include "frames/common/SharedState.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace yx {

class BalloonHint;
class LessonCatalog;
class LessonChoiceMenu;
struct FrameServices;

class MiniWordWindow : public QWidget, public AutoPlayReceiver {
    Q_OBJECT
public:
    static constexpr int kStripWidth = 588;
    static constexpr int kStripHeight = 68;
    static constexpr int kGripWidth = 13;
    static constexpr int kMeaningDelayMs = 1000;
    static constexpr int kHintDelayMs = 2000;
    static constexpr int kHintShowMs = 5000;
    static constexpr int kSelectLessonIndex = 3;
    static constexpr const char* kCaption = "迷你单词";
    static constexpr const char* kSelectLessonCaption = "选择课程";
    static constexpr const char* kHintTitle = "提示：";
    static constexpr const char* kHintText = "点击这里，有选择菜单！";

    // `mainWindow` is hidden while the strip shows and shown again when it closes. The catalog gives the
    // units and lessons of the window's lesson menu.
    MiniWordWindow(FrameServices& services, LessonCatalog& catalog, QWidget* mainWindow);
    ~MiniWordWindow() override;

    // The navigation bar's "迷你单词": the strip goes to the top edge of the main window's screen, centred,
    // shows and starts playing; the main window hides.
    void open();

    // The popup menu's commands.
    void startPlayback();      // M_AutoPlay "自动播放": the stored lesson from its first word
    void stopPlayback();       // M_Stop "停止播放"
    void toggleRandomOrder();  // M_RandomOrder "随机顺序": stored; playback stops
    void toggleMute();         // M_Mute "关闭声音": not stored, from the next play
    // "增加一次" (+1) / "减少一次" (−1, never below 1): the stored plays per word, from the next word.
    void changeSpeakTimes(int step);
    // "增加一秒" (+1) / "减少一秒" (−1, never below 1): the stored pause, from the next pause.
    void changePause(int step);
    // MiniForm_PopupMenuPopup: the items follow the playback and the stored settings.
    void updateMenu();
    // MinisPanelClick: takes the hint down and pops the menu up at `globalPos`.
    void popUpMenu(QPoint globalPos);

    // AutoPlayReceiver
    int& speakTimes() override { return SpeakTimes; }
    Timer& autoSpeakTimer() override { return pauseTimer_; }
    const char* pauseSection() const override;
    void pause() override { stopPlayback(); }

    WorkingTable& ABSQuery_Temp() { return table_; }
    LessonChoiceMenu& lessonMenu() { return *lessonMenu_; }
    BalloonHint& hint() { return *hint_; }
    Timer& loadTimer() { return loadTimer_; }  // Timer1

    QString MiniUnitName;
    QString MiniLessonName;
    int SpeakTimes = 1;  // plays still due for the current word

    QFrame* MinisPanel = nullptr;
    QLabel* sPanel2 = nullptr;  // the grip
    QLabel* LearnDisp_Label = nullptr;
    QLabel* ChineseDisp_Label = nullptr;
    QMenu* MiniForm_PopupMenu = nullptr;
    QAction* M_AutoPlay = nullptr;
    QAction* M_Stop = nullptr;
    QAction* M_RandomOrder = nullptr;
    QAction* M_Mute = nullptr;
    QAction* M_Timers_Add = nullptr;
    QAction* M_Timers_Dec = nullptr;
    QAction* M_Timers = nullptr;
    QAction* M_JGTimer_Add = nullptr;
    QAction* M_JGTimer_Dec = nullptr;
    QAction* M_JGTimer = nullptr;
    QAction* N16 = nullptr;  // "返    回"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStrip();
    void buildMenu();
    QAction* addItem(QMenu* menu, const char* name, const char* caption);
    // FormShow: the frame's playback pauses, learnState 8, the lesson menu, then playing from the start.
    void FormShow();
    // The lesson, order, plays per word, speed and mute as a load reads them.
    void readSettings();
    void clearLabels();
    void loadWords();    // Timer1
    void rowChanged();   // ABSQuery_TempAfterScroll
    void showAndPlay();  // Timer2
    void showMeaning();  // Timer3
    void pauseEnded();   // Timer4
    void showHint();     // Timer_Hint
    void playCurrent();
    // MiniLesson_MenuItemsClick.
    void lessonChosen(const QString& unit, const QString& lesson);

    FrameServices& services_;
    QWidget* mainWindow_;
    LessonChoiceMenu* lessonMenu_ = nullptr;
    BalloonHint* hint_ = nullptr;
    WorkingTable table_;
    Timer loadTimer_;     // Timer1
    Timer wordTimer_;     // Timer2
    Timer meaningTimer_;  // Timer3
    Timer pauseTimer_;    // Timer4
    Timer hintTimer_;     // Timer_Hint
    PageTimers playbackTimers_;

    bool RandomOrder = false;
    bool Mute = false;
    int Tempo = 0;
    // The learn state of the frame under the main window, given back when the strip closes.
    int frameLearnState_ = kLearnNone;
};

}  // namespace yx
