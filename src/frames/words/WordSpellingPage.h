#pragma once
// WordSpellingPage: page 3 of the word learning frame, "拼写记忆". The head word of the learning queue is
// shown in the chosen view and played, and the learner types it (through an input method) into the answer
// box. Enter with no composition open judges the answer at once — its kanji or its kana spelling, blanks
// around it ignored — with a tick or a cross and, when answer sounds are on, "ok.wav" or "no.wav"; all three
// lines are revealed; an empty answer (a stray Enter) is ignored. After 1.5 s (right) or 3.5 s (wrong) the
// word leaves the queue or goes behind all others. The answer to the last word ends the round, right or
// wrong: OK sends the learner to choose a new lesson, Cancel starts the spelling round again.

#include <memory>

#include "core/Clock.h"
#include "frames/words/WordDrillPage.h"

namespace yx {

class AnswerEdit;
class AnswerFeedback;
class EffectSound;

class WordSpellingPage : public WordDrillPage {
    Q_OBJECT
public:
    static constexpr int kRightPauseMs = 1500;
    static constexpr int kWrongPauseMs = 3500;
    static constexpr const char* kRoundEndText =
        "在拼写记忆中已经学习完，点击“确定”选择新的课程进行学习，点击“取消”则重新开始拼写记忆学习。";

    // Where the page is with its head word.
    enum class Phase {
        Idle,         // no word asked since the mode entry; the answer box is open
        Answering,    // the word shown and played, the answer box open
        AnswerPause,  // the answer marked and the word revealed for its pause
        RoundOver,    // the last word answered: the round-end box decides what follows
    };

    WordSpellingPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                     QWidget* parent = nullptr);
    ~WordSpellingPage() override;

    // Also empties the answer box and takes the mark away: the page is idle.
    void clearForModeEntry() override;

    Phase phase() const { return phase_; }
    // The pause after an answer, before the next word.
    Timer& answerPauseTimer() { return answerPauseTimer_; }
    // Whether the last answer was right.
    bool lastAnswerRight() const { return lastAnswerRight_; }

protected:
    void headShown() override;
    void viewChosen() override;
    void playClicked() override;

private:
    QWidget* buildAnswer();
    void answerSubmitted(const QString& text);
    void focusAnswer();

    void enterIdle();
    void enterAnswering();
    void enterAnswerPause();
    void enterRoundOver();

    AnswerEdit* answerEdit_ = nullptr;  // "sEdit1"
    QLabel* answerMark_ = nullptr;      // "Image2": the tick or the cross
    Timer answerPauseTimer_;
    std::unique_ptr<EffectSound> effects_;
    std::unique_ptr<AnswerFeedback> feedback_;
    Phase phase_ = Phase::Idle;
    bool lastAnswerRight_ = false;
};

}  // namespace yx
