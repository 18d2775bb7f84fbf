#pragma once
// KanaDictationPage: the dictation drill of "五十音练习" ("五十音听写练习", page 1). A kana is played and
// shown masked ("※"); the learner types it in the practised script and presses Enter. The answer is compared
// exactly (a kana that sounds the same counts too), revealed with a tick or a cross, the clip plays again,
// and 2000 ms later the next kana comes. The peek button shows the answer for 2000 ms without counting.

#include <QString>

#include "core/Clock.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/voice/KanaDrillPage.h"

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace yx {

class AnswerEdit;

class KanaDictationPage : public KanaDrillPage {
    Q_OBJECT
public:
    static constexpr int kNextMs = 2000;
    static constexpr int kPeekMs = 2000;

    enum class Phase {
        // Nothing is asked: before the first kana, after a halt, at the end of a pass, or while a kana
        // without a clip stays away. Enter and the peek button do nothing.
        Idle,
        // A kana is played and shown masked; Enter judges what is typed, the peek button shows the answer
        // for a while.
        Asking,
        // The answer is judged and revealed; the pause before the next kana runs.
        ShowingAnswer,
    };

    KanaDictationPage(const KanaDrillContext& context, QWidget* parent);

    void startPass(const std::vector<int>& order, KanaScript script,
                   const KanaDrillOptions& options) override;
    void halt() override;
    void setHints(bool kanaHint, bool romanHint) override;
    // "提示:" beside the answer field: the practised script's caption + "练习".
    void setScriptCaption(const QString& scriptCaption);

    // Enter in the answer field with `typed` in it.
    void submit(const QString& typed);
    // The peek button.
    void peek();
    void focusAnswer();

    Phase phase() const { return phase_; }
    // The kana shown has been answered.
    bool answered() const { return phase_ == Phase::ShowingAnswer; }
    // The kana expected, in the practised script.
    const QString& expected() const { return expected_; }
    // The short wait before a kana is asked, the pause after an answer, and the time a peeked answer shows.
    Timer& questionTimer() { return questionTimer_; }
    Timer& answerPauseTimer() { return answerPauseTimer_; }
    Timer& peekTimer() { return peekTimer_; }

private:
    void buildControls();
    // The question timer: asks the kana at the queue's head, or ends the pass when the queue is done.
    void askQueueHead();
    // The answer pause is over: the marks and the typed answer go and the next kana is on its way.
    void nextQuestion();
    // The peek timer: the peeked answer is masked again and the clip plays.
    void maskAgain();

    // Stops the timers and hides the marks; no answer is taken.
    void enterIdle();
    // Shows row `recNo`, whose clip is loaded, masked with its hints, and plays it.
    void enterAsking(int recNo);
    // Judges `typed`, reveals the answer with its mark, counts it, plays the clip again and starts the pause.
    void enterShowingAnswer(const QString& typed);
    void hideMarks();
    void clearBands();

    QLabel* kanaHintBand_ = nullptr;   // the kana in the other script
    QLabel* romanHintBand_ = nullptr;  // the romanisation
    QLabel* answerBand_ = nullptr;     // the kana asked, masked until it is answered or peeked at
    QLabel* rightMark_ = nullptr;
    QLabel* wrongMark_ = nullptr;
    QLabel* scriptLabel_ = nullptr;  // the practised script, beside the answer field
    QPushButton* playButton_ = nullptr;
    QToolButton* peekButton_ = nullptr;
    AnswerEdit* answerEdit_ = nullptr;
    std::optional<AnswerFeedback> feedback_;  // the answer sounds, under dictation's sound switch

    Phase phase_ = Phase::Idle;
    int askedRecNo_ = 0;   // the record number of the kana asked
    bool peeked_ = false;  // the answer was peeked at since the kana was asked
    QString expected_;
    Timer questionTimer_;
    Timer answerPauseTimer_;
    Timer peekTimer_;
};

}  // namespace yx
