// The recall page of the word review: uncovering, judging, reading aloud and the end of a round.

#include <QTest>

#include "ReviewFrameFixture.h"

namespace yx::test {
namespace {

using Page = ReviewRecallPage;

// Recall fixture: lines are covered by empty text, not by hiding, and judging goes through
// sSpeedButton8 (right), 9 (wrong) and 10 (next).
class RecallTest : public ReviewFrameTest {
protected:
    ReviewRecallPage& page() { return frame->recallPage(); }
    // The page of buttons under the lines, as the phase it belongs to.
    Page::Phase judgingPage() {
        // The cast relies on the stacked button pages being numbered like Page::Phase; the
        // click-order test checks the two agree after every click.
        return static_cast<Page::Phase>(find<QStackedWidget>("sPageControl2")->currentIndex());
    }
    void clickLine(const char* line) { QTest::mouseClick(find<QLabel>(line), Qt::LeftButton); }
    // Uncovers both counted lines of the head word.
    void uncoverBoth() {
        // Only these two lines count towards judging; the romanisation line can be uncovered but
        // is never counted.
        clickLine("HX_DispLabel");
        clickLine("HX_ChineseLabel");
    }
    // Uncovers both counted lines first, since the judging buttons only appear after that.
    void judgeRight() {
        uncoverBoth();
        click("sSpeedButton8");
    }
    // After "wrong" the page asks the learner to read aloud, and only "next" moves on.
    void judgeWrong() {
        uncoverBoth();
        click("sSpeedButton9");
        click("sSpeedButton10");
    }
};

// Opening plays the first clip once, leaves all three lines empty and shows the listening buttons
// and prompt.
TEST_F(RecallTest, TheFirstWordPlaysWithItsLinesCoveredAndTheCountersSet) {
    WordReviewFrame& f = open();
    EXPECT_EQ(state.learnState, LearnState::ReviewRecall);
    EXPECT_EQ(find<QStackedWidget>("sPageControl1")->currentIndex(), 0);
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("回想记忆"));
    EXPECT_EQ(codesPlayed(), std::vector<QString>{QStringLiteral("QELTD010101")});
    for (const char* line : {"HX_DispLabel", "HX_RomanLabel", "HX_ChineseLabel"})
        EXPECT_TRUE(text(line).isEmpty()) << line;
    EXPECT_EQ(text("sLabel7"), QString::fromUtf8(Page::kListenPrompt));
    EXPECT_EQ(judgingPage(), Page::Phase::Listening);
    EXPECT_EQ(text("HX_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(text("HX_RecCount_Label"), QStringLiteral("总共:5"));
    // sSpeedButton11 plays the current clip again without changing the word.
    click("sSpeedButton11");
    EXPECT_EQ(codesPlayed().size(), 2u);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010101"));
}

// A click order on the three lines: J the Japanese line, M the meaning line, R the romanisation.
struct ClickOrder {
    // Letters J, M and R; any letter other than J or M is taken as R.
    const char* clicks;
    std::vector<int> counted;  // uncovered lines after each click
    int judgingAfter;          // the click (from 1) after which the judging buttons show; 0 never
};

class RecallClickOrderTest : public RecallTest, public ::testing::WithParamInterface<ClickOrder> {};

// A line counts once however often it is clicked, and the judging buttons show from the click that
// uncovers the second counted line. For example "JJM" gives counts 1, 1, 2, so judging starts at
// click 3.
TEST_P(RecallClickOrderTest, EachLineCountsOnceAndJudgingFollowsBoth) {
    open();
    const ClickOrder& order = GetParam();
    const std::string clicks = order.clicks;
    for (size_t i = 0; i < clicks.size(); ++i) {
        clickLine(clicks[i] == 'J' ? "HX_DispLabel" : clicks[i] == 'M' ? "HX_ChineseLabel" : "HX_RomanLabel");
        EXPECT_EQ(page().uncoveredLines(), order.counted[i]) << "after click " << i + 1;
        EXPECT_EQ(page().phase(), judgingPage()) << "after click " << i + 1;
        // The click number runs from 1, so judging is expected from click judgingAfter onward; 0
        // means never.
        const bool judging = order.judgingAfter != 0 && static_cast<int>(i) + 1 >= order.judgingAfter;
        EXPECT_EQ(judgingPage(), judging ? Page::Phase::Judging : Page::Phase::Listening)
            << "after click " << i + 1;
        EXPECT_EQ(text("sLabel7"), QString::fromUtf8(judging ? Page::kJudgePrompt : Page::kListenPrompt));
    }
    // What was clicked shows, the rest stays covered.
    EXPECT_EQ(text("HX_DispLabel"),
              clicks.find('J') != std::string::npos ? QStringLiteral("学校 (がっこう)") : QString());
    EXPECT_EQ(text("HX_ChineseLabel"),
              clicks.find('M') != std::string::npos ? QStringLiteral("[名] 学校") : QString());
    EXPECT_EQ(text("HX_RomanLabel"),
              clicks.find('R') != std::string::npos ? QStringLiteral("gakkou") : QString());
    EXPECT_EQ(codesPlayed().size(), 1u);  // uncovering plays nothing
}

// "RRR" counts nothing, "JJ" never reaches judging and "JMR" shows that the romanisation adds
// nothing after both lines.
INSTANTIATE_TEST_SUITE_P(Orders, RecallClickOrderTest,
                         ::testing::Values(ClickOrder{"JM", {1, 2}, 2}, ClickOrder{"MJ", {1, 2}, 2},
                                           ClickOrder{"JJM", {1, 1, 2}, 3},
                                           ClickOrder{"MMMJ", {1, 1, 1, 2}, 4},
                                           ClickOrder{"RJRM", {0, 1, 1, 2}, 4},
                                           ClickOrder{"RRR", {0, 0, 0}, 0}, ClickOrder{"JJ", {1, 1}, 0},
                                           ClickOrder{"JMR", {1, 2, 2}, 2}));

// A right judgement counts the word as done, removes it from the queue and covers the lines again
// for the next word.
TEST_F(RecallTest, RightTakesTheWordOutAndTheNextOneShowsCovered) {
    open();
    judgeRight();
    EXPECT_EQ(page().queue().left(), 4);
    EXPECT_EQ(text("HX_JSLabel"), QStringLiteral("完成:1"));
    EXPECT_EQ(judgingPage(), Page::Phase::Listening);
    EXPECT_EQ(text("sLabel7"), QString::fromUtf8(Page::kListenPrompt));
    EXPECT_TRUE(text("HX_DispLabel").isEmpty());
    EXPECT_TRUE(text("HX_ChineseLabel").isEmpty());
    EXPECT_EQ(page().uncoveredLines(), 0);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010102"));
    EXPECT_EQ(currentCode(), QStringLiteral("QELTD010102"));
}

// Wrong replays the clip and switches to reading aloud. Next leaves 完成 unchanged and puts the word
// at the back, so after four right judgements the heard order is 2, 3, 4, 5, 1.
TEST_F(RecallTest, WrongAsksToReadAloudAndNextReturnsTheWordAfterAllOthers) {
    open();
    uncoverBoth();
    click("sSpeedButton9");
    EXPECT_EQ(text("sLabel7"), QStringLiteral("  请大声朗读三遍，并认真记忆！"));
    EXPECT_EQ(judgingPage(), Page::Phase::ReadingAloud);
    EXPECT_EQ(codesPlayed(),
              (std::vector<QString>{QStringLiteral("QELTD010101"), QStringLiteral("QELTD010101")}));
    // Uncovering again does not bring the judging buttons back.
    clickLine("HX_DispLabel");
    EXPECT_EQ(judgingPage(), Page::Phase::ReadingAloud);

    click("sSpeedButton10");
    EXPECT_EQ(text("HX_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(judgingPage(), Page::Phase::Listening);
    // Starts with the clip heard right after "next", the second word.
    std::vector<QString> heads{lastPlayed()};
    for (int i = 0; i < 4; ++i) {
        judgeRight();
        heads.push_back(lastPlayed());
    }
    EXPECT_EQ(heads, (std::vector<QString>{QStringLiteral("QELTD010102"), QStringLiteral("QELTD010103"),
                                           QStringLiteral("QELTD010104"), QStringLiteral("QELTD010105"),
                                           QStringLiteral("QELTD010101")}));
    EXPECT_EQ(text("HX_JSLabel"), QStringLiteral("完成:4"));
    // Word 1 is still queued after the four right judgements, so no round-end box has appeared
    // yet.
    EXPECT_TRUE(prompts.boxes.empty());
}

// OK on the round-end box switches to listen-and-choose (stacked page 1), whose first question is
// ready after the load delay.
TEST_F(RecallTest, OkAtTheEndOfTheRoundEntersListenAndChoose) {
    open();
    for (int i = 0; i < 4; ++i)
        judgeRight();
    EXPECT_TRUE(prompts.boxes.empty());
    uncoverBoth();
    prompts.queueAnswer(Prompts::Answer::Ok);
    click("sSpeedButton8");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    const FakePrompts::Box& box = prompts.boxes[0];
    EXPECT_EQ(box.text, kReview5 + QStringLiteral("\n在回想记忆中已经学习完，点击“确定”进入听选记忆功能学习，"
                                                  "点击“取消”则重新开始回想记忆学习。"));
    EXPECT_EQ(box.title, QStringLiteral("提示"));
    EXPECT_EQ(box.icon, Prompts::Icon::Information);
    EXPECT_EQ(box.buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(state.learnState, LearnState::ReviewChoice);
    EXPECT_EQ(find<QStackedWidget>("sPageControl1")->currentIndex(), 1);
    clock.advance(WordReviewFrame::kLoadDelayMs + 1);
    EXPECT_EQ(frame->choicePage().phase(), ReviewChoicePage::Phase::Asking);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// Cancel restarts the recall after the load delay, with the counter at 0, all five words queued
// and the first clip played again.
TEST_F(RecallTest, CancelAtTheEndRestartsTheRecallOnPageZeroWithEmptyLines) {
    open();
    for (int i = 0; i < 4; ++i)
        judgeRight();
    uncoverBoth();
    prompts.queueAnswer(Prompts::Answer::Cancel);
    click("sSpeedButton8");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // A second click before the reload books nothing.
    click("sSpeedButton8");
    EXPECT_EQ(prompts.boxes.size(), 1u);
    const size_t playedBefore = plays.size();
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(state.learnState, LearnState::ReviewRecall);
    EXPECT_EQ(find<QStackedWidget>("sPageControl1")->currentIndex(), 0);
    EXPECT_EQ(judgingPage(), Page::Phase::Listening);
    for (const char* line : {"HX_DispLabel", "HX_RomanLabel", "HX_ChineseLabel"})
        EXPECT_TRUE(text(line).isEmpty()) << line;
    EXPECT_EQ(text("HX_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(page().queue().left(), 5);
    ASSERT_EQ(plays.size(), playedBefore + 1);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010101"));
}

// The one-word lesson's clip follows the fixture's naming (10 + 1 words gives "QELTD1101…"), heard
// once at opening and once after the restart.
TEST_F(RecallTest, AOneWordLessonEndsWithItsOnlyJudgement) {
    openIn(WordReviewFrame::kRecall, kReview1);
    EXPECT_EQ(text("HX_RecCount_Label"), QStringLiteral("总共:1"));
    prompts.queueAnswer(Prompts::Answer::Cancel);
    judgeRight();
    EXPECT_EQ(prompts.boxes.size(), 1u);
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(codesPlayed(),
              (std::vector<QString>{QStringLiteral("QELTD110101"), QStringLiteral("QELTD110101")}));
    EXPECT_EQ(page().queue().left(), 1);
}

// The Japanese line of kBlankWord is empty, yet uncovering it still counts once; a second click
// adds nothing.
TEST_F(RecallTest, AnEmptyLineCountsOnceToo) {
    openIn(WordReviewFrame::kRecall, kBlankWord);
    clickLine("HX_DispLabel");
    clickLine("HX_DispLabel");
    EXPECT_TRUE(text("HX_DispLabel").isEmpty());
    EXPECT_EQ(page().uncoveredLines(), 1);
    EXPECT_EQ(judgingPage(), Page::Phase::Listening);
    clickLine("HX_ChineseLabel");
    EXPECT_EQ(text("HX_ChineseLabel"), QStringLiteral("空白"));
    EXPECT_EQ(judgingPage(), Page::Phase::Judging);
}

// With no word nothing can be uncovered, and none of the four buttons plays a clip or raises a
// box.
TEST_F(RecallTest, AnEmptyLessonPlaysNothingAndCannotBeJudged) {
    openIn(WordReviewFrame::kRecall, kEmptyLesson);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(text("HX_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(text("HX_RecCount_Label"), QStringLiteral("总共:0"));
    clickLine("HX_DispLabel");
    clickLine("HX_ChineseLabel");
    clickLine("HX_RomanLabel");
    EXPECT_EQ(page().uncoveredLines(), 0);
    EXPECT_EQ(judgingPage(), Page::Phase::Listening);
    for (const char* name : {"sSpeedButton8", "sSpeedButton9", "sSpeedButton10", "sSpeedButton11"})
        click(name);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(prompts.boxes.empty());
}

// Random order still recalls each word exactly once, with each word's lines matching its own clip;
// one queued Cancel answers the single box at the end.
TEST_F(RecallTest, RandomOrderRecallsEveryWordOnceWithItsOwnLines) {
    config.write(settings::WordReview::RandomOrder, true);
    open();
    std::vector<QString> heard;
    prompts.queueAnswer(Prompts::Answer::Cancel);
    for (int i = 0; i < 5; ++i) {
        const QString code = lastPlayed();
        heard.push_back(code);
        uncoverBoth();
        EXPECT_EQ(text("HX_DispLabel"), QString::fromUtf8(wordOf(code).japaneseLine));
        EXPECT_EQ(text("HX_ChineseLabel"), QString::fromUtf8(wordOf(code).meaningLine));
        click("sSpeedButton8");
    }
    // Sorted, because the clip codes of kWords ascend in list order, so the sorted codes must
    // equal the list built below.
    std::sort(heard.begin(), heard.end());
    std::vector<QString> all;
    for (const ReviewWord& w : kWords)
        all.push_back(QString::fromUtf8(w.soundCode));
    EXPECT_EQ(heard, all);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// Space uncovers both lines; 1 or A is "正 确", 2 or B "错 误", Enter "下一个".
TEST_F(RecallTest, KeysUncoverAndJudgeAsTheButtonsDo) {
    // The keys act only where their button is shown: Return and 1 do nothing before judging, Space
    // uncovers both counted lines at once.
    open();
    QTest::keyClick(&page(), Qt::Key_Return);  // no "下一个" shown: nothing
    QTest::keyClick(&page(), Qt::Key_1);       // no "正 确" shown: nothing
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    EXPECT_EQ(page().uncoveredLines(), 0);
    QTest::keyClick(&page(), Qt::Key_Space);
    EXPECT_EQ(page().uncoveredLines(), 2);
    EXPECT_EQ(page().phase(), Page::Phase::Judging);
    QTest::keyClick(&page(), Qt::Key_A);
    EXPECT_EQ(page().queue().left(), 4);
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    QTest::keyClick(&page(), Qt::Key_Space);
    QTest::keyClick(&page(), Qt::Key_2);
    EXPECT_EQ(page().phase(), Page::Phase::ReadingAloud);
    QTest::keyClick(&page(), Qt::Key_Enter);
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    EXPECT_EQ(page().queue().left(), 4);
    // Word 2, judged wrong with key 2 and moved on with Enter, is now last in the queue, and the
    // count of words left stays 4.
    EXPECT_EQ(page().queue().entries().back(), 2);
    EXPECT_EQ(button("sSpeedButton10")->toolTip(), QStringLiteral("快捷键：回车"));
}

}  // namespace
}  // namespace yx::test
