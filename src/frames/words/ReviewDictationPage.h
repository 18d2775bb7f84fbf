#pragma once
// ReviewDictationPage: page 2 of the word review, "听写记忆". The learner hears the word at the head of the
// round and types it (kanji or kana spelling) in the answer box; Enter judges it at once with a tick or a
// cross and the answer sound, and reveals all three lines. After 1.5 s (right) or 3.5 s (wrong) the word
// leaves the round or goes behind all the others; the answer to the last word ends the round whatever it
// is. Three views choose what is shown before the answer — romanisation and meaning ("音标词意"), the
// meaning only ("纯 词 意") or nothing ("纯 听 力"); the Japanese line is always covered — and are
// remembered in [WordFX] TXie_Learn_Mode.

#include <QWidget>

#include <array>

#include "core/Clock.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/EffectSound.h"
#include "frames/common/LearningQueue.h"
#include "frames/common/PageTimers.h"
#include "frames/words/ReviewPage.h"

class QLabel;
class QRadioButton;
class QToolButton;

namespace yx {

class AnswerEdit;
class WordLinesPanel;
class WorkingTable;
struct FrameServices;

class ReviewDictationPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRightPauseMs = 1500;
    static constexpr int kWrongPauseMs = 3500;
    static constexpr int kViews = 3;
    static constexpr const char* kRoundEndText =
        "在听写记忆中已经学习完，点击“确定”选择新的课程进行学习，点击“取消”则重新开始听写记忆学习。";

    ReviewDictationPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                        QWidget* parent = nullptr);

    // Mode entry, reload and clean-up: no round, the pause stopped, empty lines, box and mark, bare
    // counters.
    void clear();
    // Mode entry: ticks the view stored in TXie_Learn_Mode (none for another number).
    void checkStoredView();
    // The first display after a load of `count` words in table order: the first word plays.
    void startRound(int count);

    // The view in force, 1 … 3; view 1 while none is ticked.
    int view() const;
    // sEdit1's Enter: judges `typed` against the head word.
    void submitAnswer(const QString& typed);

    const LearningQueue& queue() const { return queue_; }
    PageTimers& timers() { return timers_; }
    Timer& TXie_Timer() { return pauseTimer_; }
    // Last result: 1 right, 0 wrong.
    int TXie_Jieguo = 0;

    WordLinesPanel* sPanel107 = nullptr;
    QLabel* TXie_DispLabel = nullptr;
    QLabel* TXie_RomanLabel = nullptr;
    QLabel* TXie_ChineseLabel = nullptr;
    std::array<QRadioButton*, kViews> viewButtons{};  // TXie_sRadioButton1 … 3
    AnswerEdit* sEdit1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* TXie_JSLabel = nullptr;
    QLabel* TXie_RecCount_Label = nullptr;
    QToolButton* sSpeedButton12 = nullptr;  // 发 音

private:
    QWidget* buildViews();
    QWidget* buildAnswer();
    QWidget* buildCounters();
    void viewChecked(int view);
    // Shows the lines the view allows, or all three once the word is answered.
    void applyView();
    // The head word in the view, with an empty box; it plays and the box takes the focus.
    void showHead();
    // sSpeedButton12Click: plays the head word and, while the page shows, focuses the box.
    void playHead();
    void pauseEnded();
    void finishRound();

    FrameServices& services_;
    WorkingTable& table_;
    ReviewPageHooks hooks_;
    LearningQueue queue_;
    EffectSound effects_;
    AnswerFeedback feedback_;
    Timer pauseTimer_;
    PageTimers timers_;
    int RecCount = 0;
    // The head word has been answered: a further answer is not judged until the next word shows.
    bool answered_ = false;
};

}  // namespace yx
