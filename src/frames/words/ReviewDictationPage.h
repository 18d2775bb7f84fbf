#pragma once
// ReviewDictationPage: page 2 of the word review, "听写记忆". The learner hears the word at the head of the
// round and types it (kanji or kana spelling) in the answer box; Enter judges it at once with a tick or a
// cross and the answer sound, and reveals all three lines. After 1.5 s (right) or 3.5 s (wrong) the word
// leaves the round or goes behind all the others; the answer to the last word ends the round whatever it
// is. Three views choose what is shown before the answer — romanisation and meaning ("音标词意"), the
// meaning only ("纯 词 意") or nothing ("纯 听 力"); the Japanese line is always covered — and are
// remembered in the section [WordFX].
//
// An empty answer (a stray Enter) is ignored. A round ended with OK leaves the box read-only with the next
// step in it: Enter or "发 音" starts the round again, and the lesson menu chooses another lesson.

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
    static constexpr const char* kRoundOverText = "本轮听写已完成：按回车或“发 音”重新开始，或选择新的课程";

    // Where the page is with the head word.
    enum class Phase {
        Idle,       // no round, or no word to ask
        Listening,  // the head word plays in the view and the box takes one answer
        Answered,   // the answer is judged and all three lines show; after the pause the round moves on
        RoundOver,  // the round ended with OK: the box is read-only and Enter or "发 音" starts again
    };

    ReviewDictationPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                        QWidget* parent = nullptr);

    // Mode entry, reload and clean-up: no round, the pause stopped, empty lines, box and mark, bare
    // counters.
    void clear();
    // Mode entry: ticks the view stored in the configuration (none for another number).
    void checkStoredView();
    // The first display after a load of `count` words in table order: the first word plays.
    void startRound(int count);

    // The view in force, 1 … 3; view 1 while none is ticked.
    int view() const;
    // The answer box's Enter: judges `typed` against the head word while it is being asked.
    void submitAnswer(const QString& typed);

    Phase phase() const { return phase_; }
    // The judgement of the last answer.
    bool lastAnswerRight() const { return lastAnswerRight_; }
    const LearningQueue& queue() const { return queue_; }
    PageTimers& timers() { return timers_; }

private:
    QWidget* buildViews();
    QWidget* buildAnswer();
    QWidget* buildCounters();
    void viewChecked(int view);
    // Shows the lines the view allows, or all three once the word is answered.
    void applyView();
    // The head word in the view, with an empty box; it plays and the box takes the focus.
    void enterListening();
    // The tick or the cross and all three lines; the pause starts, or the last word ends the round.
    void enterAnswered(bool right);
    // Plays the head word and, while the page shows, focuses the box.
    void playHead();
    // The end of the pause: the answered word leaves the round or goes behind the others.
    void pauseEnded();
    void finishRound();
    // The round ended with OK: the box says what comes next and takes no more answers.
    void enterRoundOver();
    // Enter or "发 音" after the round: the round starts again.
    void restartAfterRound();

    // The tick or cross beside the box; made before the feedback that shows in it.
    QLabel* answerMark_ = nullptr;
    FrameServices& services_;
    WorkingTable& table_;
    ReviewPageHooks hooks_;
    LearningQueue queue_;
    EffectSound effects_;
    AnswerFeedback feedback_;
    Timer answerPauseTimer_;
    PageTimers timers_;

    Phase phase_ = Phase::Idle;
    int wordCount_ = 0;
    bool lastAnswerRight_ = false;

    WordLinesPanel* linesPanel_ = nullptr;
    QLabel* japaneseLine_ = nullptr;
    QLabel* romanLine_ = nullptr;
    QLabel* meaningLine_ = nullptr;
    std::array<QRadioButton*, kViews> viewButtons_{};
    AnswerEdit* answerEdit_ = nullptr;
    QLabel* doneLabel_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QToolButton* speakButton_ = nullptr;  // 发 音
};

}  // namespace yx
