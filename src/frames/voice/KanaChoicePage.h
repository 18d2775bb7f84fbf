#pragma once
// KanaChoicePage: the listen-and-choose drill of "五十音练习" ("五十音听选练习", page 0). A kana is played
// and shown among up to four written choices A–D; one click judges it. A right answer leaves the queue, a
// wrong one goes behind all others and shows the cross at once and, with "正确答案提示", the tick at the
// right choice 500 ms later. The next question comes 1500 ms after the answer (2000 ms after a wrong one with
// the answer hint).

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

class KanaChoicePage : public KanaDrillPage {
    Q_OBJECT
public:
    static constexpr int kChoices = 4;
    static constexpr int kRevealMs = 500;
    static constexpr int kNextMs = 1500;
    static constexpr int kNextAfterHintMs = 2000;

    KanaChoicePage(const KanaDrillContext& context, QWidget* parent);

    void startPass(const std::vector<int>& order, KanaScript script,
                   const KanaDrillOptions& options) override;
    void halt() override;
    void setHints(bool kanaHint, bool romanHint) override;
    // "正确答案提示" was clicked: it rules the reveal and the pause of the answers that follow.
    void setRightAnswerHint(bool on) { options_.rightAnswerHint = on; }

    // A click on choice `position` (0 = A … 3 = D); nothing unless a question waits for its answer.
    void choose(int position);

    // The question shown: the record number at each position and the right position.
    const KanaQuestion& question() const { return question_; }
    // JS_kz: a question waits for its answer.
    bool acceptingAnswer() const { return accepting_; }
    std::optional<AnswerMark> markAt(int position) const;
    // Timer_ABCD, Timer2 and Timer3.
    Timer& questionTimer() { return questionTimer_; }
    Timer& pauseTimer() { return pauseTimer_; }
    Timer& revealTimer() { return revealTimer_; }

private:
    void buildControls();
    // Timer_ABCD: builds and shows the question of the queue's head and plays its clip.
    void showQuestion();
    // Timer2: the pause after an answer is over.
    void nextQuestion();
    // Timer3: the tick at the right choice.
    void revealAnswer();
    void hideMarks();
    void hideChoices();

    std::array<QLabel*, kChoices> marks_{};
    std::array<QAbstractButton*, kChoices> buttons_{};
    std::array<QLabel*, kChoices> texts_{};
    QLabel* hintLabel_ = nullptr;
    QPushButton* playButton_ = nullptr;
    std::optional<AnswerFeedback> feedback_;  // the answer sounds under LX_SoundPrompt

    KanaQuestion question_;
    bool accepting_ = false;
    QString otherScript_;  // Jap_JiaMing
    QString roman_;        // Jap_Roman
    Timer questionTimer_;
    Timer pauseTimer_;
    Timer revealTimer_;
};

}  // namespace yx
