#pragma once
// ReviewChoicePage: page 1 of the word review, "听选记忆", a four-choice quiz. The word at the head of the
// round plays; the learner picks among the answers A to D its meaning ("选择词意") or, shown its meaning,
// the word itself ("选择单词"). The other three answers are drawn from the lesson's other words and the
// right one goes to a drawn position. A right answer takes the word out of the round, a wrong one sends it
// behind all the others: the chosen answer is marked at once, the right one half a second later, and the
// next question follows 1.5 s after a right answer or 2.5 s after a wrong one. "提示内容" shows or hides the
// question text. A lesson needs four words for a question. Keys 1 to 4 or A to D pick an answer.

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "core/Clock.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/EffectSound.h"
#include "frames/common/LearningQueue.h"
#include "frames/common/PageTimers.h"
#include "frames/words/ReviewPage.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace yx {

class JudgingButtons;
class WorkingTable;
struct FrameServices;

// The word numbers at A … D: the word `right` at `rightPosition` (0 = A … 3 = D), the wrong words a, b, c
// in the others — A to D: right a b c, a right b c, b a right c, c a b right.
std::array<int, 4> placeChoices(int rightPosition, int right, int a, int b, int c);

class ReviewChoicePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChoices = 4;
    static constexpr int kDealDelayMs = 1;
    static constexpr int kRevealMs = 500;
    static constexpr int kRightPauseMs = 1500;
    static constexpr int kWrongPauseMs = 2500;
    static constexpr int kRoundEndMs = 1000;
    static constexpr const char* kTooFewWords = "本课单词不足4个，无法进行听选练习。";
    static constexpr const char* kMeaningRoundEnd =
        " 在听选练习中已学习完，可以继续选择新的内容进行听选练习。";
    static constexpr const char* kWordRoundEnd =
        " 在听选练习（选择单词）中已学习完，可以继续选择新的内容进行听选练习。";

    // "选择词意": the answers are meanings; "选择单词": the answers are words.
    enum class ChoiceKind { Meaning, Word };

    // Where the page is in its round.
    enum class Phase {
        Idle,         // no round: nothing shown, nothing pending
        TooFewWords,  // the lesson cannot give a question: its notice shows and the answers are off
        Dealing,      // the next question is drawn and asked when the deal timer fires
        Asking,       // a question is open and takes one answer
        Answered,     // the answer is marked; the right one is revealed, then the next question or the
                      // round's end follows
    };

    ReviewChoicePage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                     QWidget* parent = nullptr);

    // Mode entry, reload and clean-up: no round, no open question, the timers stopped, empty texts and
    // marks, counters at 0.
    void clear();
    // Mode entry: ticks "选择词意" again without starting a round.
    void resetChoiceKind();
    ChoiceKind choiceKind() const;
    // After a load of `count` words in the word list's own order (row n = word n): a round over `order`.
    void startRound(int count, const std::vector<int>& order);

    // The learner picks the answer at `position` (0 = A … 3 = D); it counts only while a question is open.
    void answer(int position);

    Phase phase() const { return phase_; }
    // The word asked, the position of its right answer (0 = A … 3 = D) and the words at A … D.
    int askedWord() const { return askedWord_; }
    int rightPosition() const { return rightPosition_; }
    const std::array<int, kChoices>& choices() const { return choices_; }
    // Right and wrong answers of the round.
    int rightCount() const { return rightCount_; }
    int wrongCount() const { return wrongCount_; }
    const LearningQueue& queue() const { return queue_; }
    PageTimers& timers() { return timers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildQuestion();
    QWidget* buildAnswerRow(int position);
    QWidget* buildStrip();
    // Captions and fonts of the choice kind.
    void showChoiceKind(ChoiceKind kind);
    void choiceKindChecked(ChoiceKind kind);
    void resetCounters();

    // The notice that the lesson has too few words; the answer buttons are off.
    void enterTooFewWords();
    // The question is cleared and the next one is dealt after the deal delay.
    void enterDealing();
    // The head word's question with four answers; it plays.
    void enterAsking();
    // The answer at `position` is marked and counted, the word booked, and the reveal and the pause (or the
    // round's end) start.
    void enterAnswered(int position);

    // The text of word `number` as a question or an answer of the current kind.
    QString japaneseOf(int number);
    QString meaningOf(int number);
    // Draws the three wrong words and the right answer's position, and places the four choices.
    void drawChoices();
    // The answer to the head word goes into the round: out of it when right, behind the others when wrong.
    void book(bool right);
    void revealRight();
    void finishRound();
    void clearQuestion();
    void showQuestionText();
    void play();

    FrameServices& services_;
    WorkingTable& table_;
    ReviewPageHooks hooks_;
    LearningQueue queue_;
    EffectSound effects_;
    std::array<std::unique_ptr<AnswerFeedback>, kChoices> feedback_;
    qint64 askedAtMs_ = 0;  // when the question was asked, on the clock; times the answer for the review
    Timer dealTimer_;
    Timer answerPauseTimer_;
    Timer revealTimer_;
    Timer roundEndTimer_;
    PageTimers timers_;

    Phase phase_ = Phase::Idle;
    int wordCount_ = 0;
    int askedWord_ = 0;
    int rightPosition_ = 0;
    std::array<int, kChoices> choices_{};
    int rightCount_ = 0;
    int wrongCount_ = 0;
    QString soundCode_;

    QRadioButton* meaningKindButton_ = nullptr;  // 选择词意
    QRadioButton* wordKindButton_ = nullptr;     // 选择单词
    QCheckBox* questionTextBox_ = nullptr;       // 提示内容
    QLabel* questionCaption_ = nullptr;
    QLabel* questionLabel_ = nullptr;
    std::array<QToolButton*, kChoices> choiceButtons_{};
    JudgingButtons* answerKeys_ = nullptr;  // 1 … 4 and A … D for the answer buttons
    std::array<QLabel*, kChoices> choiceLabels_{};
    std::array<QLabel*, kChoices> choiceMarks_{};
    QLabel* rightCountLabel_ = nullptr;
    QLabel* wrongCountLabel_ = nullptr;
    QLabel* doneLabel_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QToolButton* speakButton_ = nullptr;  // 发 音
};

}  // namespace yx
