#pragma once
// ReviewRecallPage: page 0 of the word review, "回想记忆". The learner hears the word at the head of the
// round, recalls it, then uncovers its Japanese and its meaning line by clicking where they belong (the
// romanisation too, when wanted) and judges themself: "正 确" takes the word out of the round, "错 误" asks
// them to read it aloud three times and "下一个" sends it behind all the other words. The round ends with
// the last word judged right; OK then goes on to listen-and-choose, Cancel starts the recall again.
// Keys: Space uncovers both lines, 1 or A is "正 确", 2 or B "错 误", Enter "下一个".

#include <QWidget>

#include "frames/common/LearningQueue.h"
#include "frames/words/ReviewPage.h"

class QLabel;
class QStackedWidget;
class QToolButton;

namespace yx {

class JudgingButtons;
class KanaAccentLabel;
class WordLinesPanel;
class WorkingTable;
struct FrameServices;

class ReviewRecallPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kListenPrompt = " 提示:听发音回想单词，点击单词位置查看。";
    static constexpr const char* kJudgePrompt = " 听到的与所想的是否正确吗？";
    static constexpr const char* kReadAloudPrompt = "  请大声朗读三遍，并认真记忆！";
    static constexpr const char* kRoundEndText =
        "在回想记忆中已经学习完，点击“确定”进入听选记忆功能学习，点击“取消”则重新开始回想记忆学习。";

    // Where the learner is with the head word; each phase has its prompt and its page of buttons under the
    // lines, in this order.
    enum class Phase {
        Listening,     // the word plays and its lines wait to be uncovered; no buttons
        Judging,       // both lines are uncovered: "正 确" or "错 误"
        ReadingAloud,  // judged wrong: the learner reads it aloud, then "下一个"
    };

    ReviewRecallPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                     QWidget* parent = nullptr);

    // Mode entry, reload and clean-up: no round, empty lines, the listening prompt, bare counters.
    void clear();
    // The first display after a load of `count` words in table order: the first word plays, its lines
    // stay covered.
    void startRound(int count);

    Phase phase() const { return phase_; }
    // How many of the Japanese and the meaning line are uncovered for the current word.
    int uncoveredLines() const { return (japaneseUncovered_ ? 1 : 0) + (meaningUncovered_ ? 1 : 0); }
    const LearningQueue& queue() const { return queue_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPhaseButtons();
    QWidget* buildCounters();
    // The prompt and the buttons of `phase`.
    void showPhase(Phase phase);
    // The head word, covered, with the listening prompt; it plays.
    void enterListening();
    void enterJudging();
    // The head word plays again for the learner to read aloud.
    void enterReadingAloud();
    void playHead();
    // A click on a covered line shows it.
    void uncoverJapanese();
    void uncoverMeaning();
    void uncoverRoman();
    // One more of the two counted lines is uncovered; with both, judging starts.
    void countUncovered(bool& uncovered);
    void rightClicked();
    void wrongClicked();
    void nextWordClicked();
    void finishRound();

    FrameServices& services_;
    WorkingTable& table_;
    ReviewPageHooks hooks_;
    LearningQueue queue_;
    Phase phase_ = Phase::Listening;
    int wordCount_ = 0;
    bool japaneseUncovered_ = false;
    bool meaningUncovered_ = false;

    WordLinesPanel* linesPanel_ = nullptr;
    KanaAccentLabel* japaneseLine_ = nullptr;
    QLabel* romanLine_ = nullptr;
    QLabel* meaningLine_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    // One page of buttons per phase.
    QStackedWidget* phaseButtons_ = nullptr;
    QToolButton* rightButton_ = nullptr;     // 正 确
    QToolButton* wrongButton_ = nullptr;     // 错 误
    QToolButton* nextWordButton_ = nullptr;  // 下一个
    JudgingButtons* judgingKeys_ = nullptr;  // the keys of the buttons and their settling
    QLabel* doneLabel_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QToolButton* speakButton_ = nullptr;  // 发 音
};

}  // namespace yx
