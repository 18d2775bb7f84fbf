#pragma once
// MiniWordWindow ("迷你单词"): the mini word window — a small borderless strip on top of every window at the
// top centre of the screen that plays one lesson's words over and over while the main window is hidden,
// showing each word and, a second later, its meaning. It has no buttons: everything, the choice of lesson
// included, is done from its popup menu. Plays per word and the pause after each play are kept in [WordMini].
// One instance lives for the whole run; it is the receiver of automatic playback in its own learn state.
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
class ElidedLabel;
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
    void startPlayback();      // "自动播放": the stored lesson from its first word
    void stopPlayback();       // "停止播放"
    void toggleRandomOrder();  // "随机顺序": stored; playback stops
    void toggleMute();         // "关闭声音": not stored, from the next play
    // "增加一次" (+1) / "减少一次" (−1, never below 1): the stored plays per word, from the next word.
    void changeSpeakTimes(int step);
    // "增加一秒" (+1) / "减少一秒" (−1, never below 1): the stored pause, from the next pause.
    void changePause(int step);
    // As the popup menu opens: the items follow the playback and the stored settings.
    void updateMenu();
    // A click on the strip: takes the hint down and pops the menu up at `globalPos`.
    void popUpMenu(QPoint globalPos);

    // AutoPlayReceiver
    int& speakTimes() override { return playsLeft_; }
    Timer& autoSpeakTimer() override { return pauseTimer_; }
    const char* pauseSection() const override;
    void pause() override { stopPlayback(); }

    WorkingTable& workingTable() { return words_; }
    LessonChoiceMenu& lessonMenu() { return *lessonMenu_; }
    BalloonHint& hint() { return *hint_; }
    Timer& loadTimer() { return loadTimer_; }
    // The lesson the strip plays, as the last load or lesson choice took it.
    const QString& lessonName() const { return lessonName_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStrip();
    void buildMenu();
    QAction* addItem(QMenu* menu, const char* name, const char* caption);
    // The strip shows: the frame's playback pauses, the window's learn state, the lesson menu, then playing
    // from the start.
    void takeOverPlayback();
    // The lesson, order, plays per word, speed and mute as a load reads them.
    void readSettings();
    void clearLines();
    void loadWords();
    void rowChanged();
    // The current word is shown and played; its meaning follows a second later.
    void showAndPlay();
    void showMeaning();
    // The pause after a play is over: the word again while it has plays left, else the next word.
    void pauseEnded();
    void showHint();
    void playCurrent();
    void lessonChosen(const QString& unit, const QString& lesson);

    FrameServices& services_;
    QWidget* mainWindow_;
    LessonChoiceMenu* lessonMenu_ = nullptr;
    BalloonHint* hint_ = nullptr;
    WorkingTable words_;
    Timer loadTimer_;
    Timer wordTimer_;
    Timer meaningTimer_;
    Timer pauseTimer_;
    Timer hintTimer_;
    PageTimers playbackTimers_;

    QString unitName_;
    QString lessonName_;
    int playsLeft_ = 1;  // plays still due for the current word
    bool randomOrder_ = false;
    bool mute_ = false;
    int tempo_ = 0;
    // The learn state of the frame under the main window, given back when the strip closes.
    LearnState frameLearnState_ = LearnState::None;

    QFrame* strip_ = nullptr;              // "MinisPanel"
    QLabel* grip_ = nullptr;               // "sPanel2": drags the strip
    ElidedLabel* wordLine_ = nullptr;      // "LearnDisp_Label"
    QLabel* meaningLine_ = nullptr;        // "ChineseDisp_Label"
    QMenu* menu_ = nullptr;                // "MiniForm_PopupMenu"
    QAction* autoPlayItem_ = nullptr;      // "M_AutoPlay"
    QAction* stopItem_ = nullptr;          // "M_Stop"
    QAction* randomOrderItem_ = nullptr;   // "M_RandomOrder"
    QAction* muteItem_ = nullptr;          // "M_Mute"
    QAction* morePlaysItem_ = nullptr;     // "M_Timers_Add"
    QAction* fewerPlaysItem_ = nullptr;    // "M_Timers_Dec"
    QAction* playsItem_ = nullptr;         // "M_Timers": "发音次数[n]"
    QAction* longerPauseItem_ = nullptr;   // "M_JGTimer_Add"
    QAction* shorterPauseItem_ = nullptr;  // "M_JGTimer_Dec"
    QAction* pauseItem_ = nullptr;         // "M_JGTimer": "间隔时间[n]"
    QAction* returnItem_ = nullptr;        // "N16": "返    回"
};

}  // namespace yx
