#pragma once
// WordByWordPage: page 2 of the word learning frame, "逐词记忆". The head word of the learning queue is shown
// in the chosen view and played, and the learner has 15 seconds to say whether they remember it ("记 得" /
// "不记得"); the prompt counts the seconds down. "记 得" reveals the word and asks for confirmation ("正 确"
// / "错 误"); only "正 确" lets the word leave the queue. "不记得", "错 误" and the time-out reveal and play
// the word and offer "下一个", which sends it behind all others. The last word confirmed ends the round: OK
// goes on to the spelling mode, Cancel starts the round again.
//
// Keys: 1 or A (or Space, which reveals) for "记 得" and "正 确", 2 or B for "不记得" and "错 误", Enter for
// "下一个". After the buttons change they ignore the mouse for a moment, so a double-click on "正 确" does
// not also judge the next word on the "记 得" in its place.

#include <cstdint>
#include <initializer_list>

#include "core/Clock.h"
#include "frames/words/WordDrillPage.h"

class QStackedWidget;
class QToolButton;

namespace yx {

class JudgingButtons;

class WordByWordPage : public WordDrillPage {
    Q_OBJECT
public:
    static constexpr int kJudgingSeconds = 15;
    static constexpr int kTickMs = 100;
    // The pages of judging buttons (object name "sPageControl2").
    enum JudgingPage { kRemember = 0, kConfirm = 1, kNext = 2 };
    static constexpr const char* kJudgePrompt = " 您是否记得这个单词？判断时间(秒)：";
    static constexpr const char* kConfirmPrompt = " 您确认正确记住了吗？";
    static constexpr const char* kReadAloudPrompt = " 请大声朗读三遍，并认真记忆！";
    static constexpr const char* kRoundEndText =
        "在逐词记忆中已经学习完，点击“确定”进入拼写记忆功能学习，点击“取消”则重新开始逐词记忆学习。";

    // Where the page is with its head word. Each judging button acts in the phases that show it.
    enum class Phase {
        Idle,          // no word asked since the mode entry: "记 得" / "不记得" shown, no countdown
        Asking,        // the word shown and played, the countdown running: "记 得" / "不记得"
        Confirming,    // remembered: the word revealed and played, "正 确" / "错 误"
        ReadingAloud,  // not remembered, wrong or out of time: the word revealed and played, "下一个"
        Judged,        // the judgement is taken: the next word or the round's end follows
    };

    WordByWordPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                   QWidget* parent = nullptr);

    // Also empties the prompt and shows the first judging page: the page is idle.
    void clearForModeEntry() override;
    // The mode's entry: the starting prompt with the full judging time.
    void showStartingPrompt();

    Phase phase() const { return phase_; }
    // The judging countdown, ticking every 100 ms while the page asks.
    Timer& countdownTimer() { return countdownTimer_; }
    const JudgingButtons& judgingKeys() const { return *judgingKeys_; }

protected:
    void headShown() override;

private:
    QWidget* buildJudging();
    void countdownTick();

    void enterIdle();
    void enterAsking();
    void enterConfirming();
    void enterReadingAloud();
    void enterJudged();

    // The judging buttons.
    void remembered();
    void forgotten();
    void confirmedRight();
    void confirmedWrong();
    void nextWord();
    // A word to judge and the page in one of `phases`.
    bool canJudgeIn(std::initializer_list<Phase> phases) const;

    QLabel* promptLabel_ = nullptr;             // "sLabel7"
    QStackedWidget* judgingButtons_ = nullptr;  // "sPageControl2", one page per JudgingPage
    QToolButton* rememberButton_ = nullptr;     // "记 得"
    QToolButton* forgetButton_ = nullptr;       // "不记得"
    QToolButton* rightButton_ = nullptr;        // "正 确"
    QToolButton* wrongButton_ = nullptr;        // "错 误"
    QToolButton* nextWordButton_ = nullptr;     // "下一个"
    JudgingButtons* judgingKeys_ = nullptr;     // the keys of the judging buttons and their settling
    Timer countdownTimer_;
    std::uint32_t countdownStartTick_ = 0;
    Phase phase_ = Phase::Idle;
};

}  // namespace yx
