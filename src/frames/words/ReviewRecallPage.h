#pragma once
// ReviewRecallPage: page 0 of the word review, "回想记忆". The learner hears the word at the head of the
// round, recalls it, then uncovers its Japanese and its meaning line by clicking where they belong (the
// romanisation too, when wanted) and judges themself: "正 确" takes the word out of the round, "错 误" asks
// them to read it aloud three times and "下一个" sends it behind all the other words. The round ends with
// the last word judged right; OK then goes on to listen-and-choose, Cancel starts the recall again.

#include <QWidget>

#include "frames/common/LearningQueue.h"
#include "frames/words/ReviewPage.h"

class QLabel;
class QStackedWidget;
class QToolButton;

namespace yx {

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
    // The pages of sPageControl2.
    enum JudgingPage { kListening = 0, kJudging = 1, kReadingAloud = 2 };

    ReviewRecallPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                     QWidget* parent = nullptr);

    // Mode entry, reload and clean-up: no round, empty lines, the listening prompt, bare counters.
    void clear();
    // The first display after a load of `count` words in table order: the first word plays, its lines
    // stay covered.
    void startRound(int count);

    // HX_DispLabelClick, HX_ChineseLabelClick, HX_RomanLabelClick.
    void uncoverJapanese();
    void uncoverMeaning();
    void uncoverRoman();
    // How many of the Japanese and the meaning line are uncovered for the current word (HX_DispBZ).
    int uncoveredLines() const { return HX_DispBZ; }
    const LearningQueue& queue() const { return queue_; }

    WordLinesPanel* sPanel49 = nullptr;
    QLabel* HX_DispLabel = nullptr;
    QLabel* HX_RomanLabel = nullptr;
    QLabel* HX_ChineseLabel = nullptr;
    QLabel* sLabel7 = nullptr;
    QStackedWidget* sPageControl2 = nullptr;
    QToolButton* sSpeedButton8 = nullptr;   // 正 确
    QToolButton* sSpeedButton9 = nullptr;   // 错 误
    QToolButton* sSpeedButton10 = nullptr;  // 下一个
    QLabel* HX_JSLabel = nullptr;
    QLabel* HX_RecCount_Label = nullptr;
    QToolButton* sSpeedButton11 = nullptr;  // 发 音

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildJudging();
    QWidget* buildCounters();
    // The head word, covered, with the listening prompt; it plays.
    void showHead();
    void playHead();
    void rightClicked();
    void wrongClicked();
    void nextClicked();
    void finishRound();
    // One more of the two counted lines is uncovered; with both, judging starts.
    void countUncovered(bool& flag);

    FrameServices& services_;
    WorkingTable& table_;
    ReviewPageHooks hooks_;
    LearningQueue queue_;
    int RecCount = 0;
    int HX_DispBZ = 0;
    bool japaneseUncovered_ = false;
    bool meaningUncovered_ = false;
};

}  // namespace yx
