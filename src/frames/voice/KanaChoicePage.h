#pragma once
// KanaChoicePage: the listen-and-choose drill of "五十音练习" ("五十音听选练习", page 0). A kana is played
// and shown among up to four written choices A–D; one click judges it. A right answer leaves the queue, a
// wrong one goes behind all others and shows the cross at once and, with "正确答案提示", the tick at the
// right choice 500 ms later. The next question comes 1500 ms after the answer (2000 ms after a wrong one with
// the answer hint). Keys 1 to 4 or A to D pick a choice.

#include <QString>

#include <array>
#include <optional>

#include "core/Clock.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/voice/KanaDrillPage.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace yx {

class JudgingButtons;

class KanaChoicePage : public KanaDrillPage {
    Q_OBJECT
public:
    static constexpr int kChoices = 4;
    static constexpr int kRevealMs = 500;
    static constexpr int kNextMs = 1500;
    static constexpr int kNextAfterHintMs = 2000;

    enum class Phase {
        // No question waits for its answer: before the first one, after a halt, at the end of a pass, or
        // while a kana without a clip stays away.
        Idle,
        // A question is shown and its clip played; a click on a choice judges it.
        Asking,
        // The answer is marked; the pause before the next question runs.
        ShowingAnswer,
    };

    KanaChoicePage(const KanaDrillContext& context, QWidget* parent);

    void startPass(const std::vector<int>& order, KanaScript script,
                   const KanaDrillOptions& options) override;
    void halt() override;
    void setHints(bool kanaHint, bool romanHint) override;
    // "正确答案提示" was clicked: it rules the reveal and the pause of the answers that follow.
    void setRightAnswerHint(bool on) { options_.rightAnswerHint = on; }

    // A click on choice `position` (0 = A … 3 = D); nothing unless a question waits for its answer.
    void choose(int position);

    Phase phase() const { return phase_; }
    // The question shown: the record number at each position and the right position.
    const KanaQuestion& question() const { return question_; }
    // A question waits for its answer.
    bool acceptingAnswer() const { return phase_ == Phase::Asking; }
    std::optional<AnswerMark> markAt(int position) const;
    // The short wait before a question is asked, the pause after an answer, and the wait before the tick at
    // the right choice.
    Timer& questionTimer() { return questionTimer_; }
    Timer& answerPauseTimer() { return answerPauseTimer_; }
    Timer& revealTimer() { return revealTimer_; }

private:
    void buildControls();
    // The question timer: asks the kana at the queue's head, unless the pass is over or the kana has no clip.
    void askQueueHead();
    // The answer pause is over: the marks and the choices go and the next question is on its way.
    void nextQuestion();
    // The reveal timer: the tick at the right choice.
    void revealAnswer();

    // Stops the timers and hides the marks; no answer is taken.
    void enterIdle();
    // Draws and shows the question for row `recNo`, whose clip is loaded, and plays it.
    void enterAsking(int recNo);
    // Judges and marks the choice at `position`, counts it, and either ends the pass or starts the pause.
    void enterShowingAnswer(int position);
    void hideMarks();
    void hideChoices();

    std::array<QLabel*, kChoices> choiceMarks_{};
    std::array<QAbstractButton*, kChoices> choiceButtons_{};
    JudgingButtons* answerKeys_ = nullptr;  // 1 … 4 and A … D for the choices
    std::array<QLabel*, kChoices> choiceTexts_{};
    QLabel* hintLabel_ = nullptr;
    QPushButton* playButton_ = nullptr;
    std::optional<AnswerFeedback> feedback_;  // the answer sounds, under listen-and-choose's sound switch

    Phase phase_ = Phase::Idle;
    KanaQuestion question_;
    QString otherScript_;  // the kana asked in the other script, for the hint
    QString roman_;        // its romanisation, for the hint
    Timer questionTimer_;
    Timer answerPauseTimer_;
    Timer revealTimer_;
};

}  // namespace yx
