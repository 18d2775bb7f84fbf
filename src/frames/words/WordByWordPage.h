#pragma once
// WordByWordPage: page 2 of the word learning frame, "逐词记忆". The head word of the learning queue is shown
// in the chosen view and played, and the learner has 15 seconds to say whether they remember it ("记 得" /
// "不记得"); the prompt counts the seconds down. "记 得" reveals the word and asks for confirmation ("正 确"
// / "错 误"); only "正 确" lets the word leave the queue. "不记得", "错 误" and the time-out reveal and play
// the word and offer "下一个", which sends it behind all others. The last word confirmed ends the round: OK
// goes on to the spelling mode, Cancel starts the round again.

#include <cstdint>

#include "core/Clock.h"
#include "frames/words/WordDrillPage.h"

class QStackedWidget;
class QToolButton;

namespace yx {

class WordByWordPage : public WordDrillPage {
    Q_OBJECT
public:
    static constexpr int kJudgingSeconds = 15;  // ZC_QS_Time
    static constexpr int kTickMs = 100;
    // The judging pages of sPageControl2.
    enum JudgingPage { kRemember = 0, kConfirm = 1, kNext = 2 };
    static constexpr const char* kJudgePrompt = " 您是否记得这个单词？判断时间(秒)：";
    static constexpr const char* kConfirmPrompt = " 您确认正确记住了吗？";
    static constexpr const char* kReadAloudPrompt = " 请大声朗读三遍，并认真记忆！";
    static constexpr const char* kRoundEndText =
        "在逐词记忆中已经学习完，点击“确定”进入拼写记忆功能学习，点击“取消”则重新开始逐词记忆学习。";

    WordByWordPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                   QWidget* parent = nullptr);

    // Also empties the prompt and shows judging page 0.
    void clearForModeEntry() override;
    // The mode's entry: the starting prompt with the full judging time.
    void showStartingPrompt();

    // The judging countdown, ticking every 100 ms.
    Timer& ZC_JSTimer() { return countdown_; }

    QLabel* sLabel7 = nullptr;
    QStackedWidget* sPageControl2 = nullptr;
    QToolButton* sSpeedButton6 = nullptr;   // "记 得"
    QToolButton* sSpeedButton7 = nullptr;   // "不记得"
    QToolButton* sSpeedButton8 = nullptr;   // "正 确"
    QToolButton* sSpeedButton9 = nullptr;   // "错 误"
    QToolButton* sSpeedButton10 = nullptr;  // "下一个"

protected:
    void headShown() override;

private:
    QWidget* buildJudging();
    void startCountdown();
    void countdownTick();
    // The word revealed and played, "下一个" offered.
    void readAloud();
    void remembered();
    void forgotten();
    void confirmedRight();
    void confirmedWrong();
    void nextWord();

    Timer countdown_;
    std::uint32_t Old_Time = 0;
};

}  // namespace yx
