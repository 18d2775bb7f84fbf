#pragma once
// ReviewChoicePage: page 1 of the word review, "听选记忆", a four-choice quiz. The word at the head of the
// round plays; the learner picks among the answers A to D its meaning ("选择词意") or, shown its meaning,
// the word itself ("选择单词"). The other three answers are drawn from the lesson's other words and the
// right one goes to a drawn position. A right answer takes the word out of the round, a wrong one sends it
// behind all the others: the chosen answer is marked at once, the right one half a second later, and the
// next question follows 1.5 s after a right answer or 2.5 s after a wrong one. "提示内容" shows or hides the
// question text. A lesson needs four words for a question.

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

class WorkingTable;
struct FrameServices;

// The word numbers at A … D: the right word `right` at position `zqRec` (0 = A … 3 = D), the wrong words
// a, b, c in the others — A to D: right a b c, a right b c, b a right c, c a b right.
std::array<int, 4> placeChoices(int zqRec, int right, int a, int b, int c);

class ReviewChoicePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChoices = 4;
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

    // sSpeedButton_AClick … sSpeedButton_DClick: the answer at `position` (0 = A … 3 = D).
    void answer(int position);

    const LearningQueue& queue() const { return queue_; }
    PageTimers& timers() { return timers_; }
    // The question's word (WZ), the right answer's position (ZQRec) and the words at A … D.
    int WZ = 0;
    int ZQRec = 0;
    std::array<int, kChoices> choices{};
    int ZQjs = 0;  // right answers of the round
    int CWjs = 0;  // wrong answers of the round
    // A question is open and may be answered.
    bool JS_kz = false;
    QString SoundCode;

    QRadioButton* sRadioButton1 = nullptr;  // 选择词意
    QRadioButton* sRadioButton2 = nullptr;  // 选择单词
    QCheckBox* sCheckBox3 = nullptr;        // 提示内容
    QLabel* sPanel_DispTS = nullptr;
    QLabel* sLabel_TS = nullptr;
    std::array<QToolButton*, kChoices> answerButtons{};  // sSpeedButton_A … D
    std::array<QLabel*, kChoices> answerLabels{};        // sLabel_A … D
    std::array<QLabel*, kChoices> marks{};               // Image_A … D
    QLabel* sLabel_JS_ZQ = nullptr;
    QLabel* sLabel_JS_CW = nullptr;
    QLabel* TXuan_JSLabel = nullptr;
    QLabel* TXuan_RecCount_Label = nullptr;
    QToolButton* sSpeedButton4 = nullptr;  // 发 音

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
    // Timer_ABCD: the next question from the head of the round.
    void askHead();
    // The text of word `number` as a question or an answer of the current kind.
    QString japaneseOf(int number);
    QString meaningOf(int number);
    // ZQ_CW_CL: books the answer to the head word.
    void book(bool right);
    void revealRight();
    void nextQuestion();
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
    Timer Timer_ABCD;
    Timer Timer2;
    Timer Timer3;
    Timer Timer4;
    PageTimers timers_;
    int RecCount = 0;
    bool tooFewWords_ = false;
};

}  // namespace yx
