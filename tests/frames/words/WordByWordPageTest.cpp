// The word-by-word page: the judging countdown, the judging buttons, the learning queue and the end of a
// round.

#include "WordFrameFixture.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include "frames/common/JudgingButtons.h"
#include "frames/words/WordByWordPage.h"

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Expected countdown text: the judging prompt with the seconds left appended, so judgePrompt(15)
// is the prompt followed by "15", the value shown when a word is first displayed.
QString judgePrompt(int seconds) {
    return QString::fromUtf8(WordByWordPage::kJudgePrompt) + QString::number(seconds);
}
// The read-aloud and confirm prompts, decoded once from the page's UTF-8 constants so the tests
// can compare them with the text of sLabel7.
const QString kReadAloud = QString::fromUtf8(WordByWordPage::kReadAloudPrompt);
const QString kConfirm = QString::fromUtf8(WordByWordPage::kConfirmPrompt);

// Fixture helpers that drive the word-by-word page through its widgets by object name, after
// openWordByWord has opened the frame in word-by-word mode.
class WordByWordTest : public WordFrameTest {
protected:
    // startTick goes to WordFrameTest as the clock's starting value; WordByWordAcrossTheTickWrap
    // uses it to start near the top of the 32-bit tick range.
    explicit WordByWordTest(std::uint32_t startTick = 0) : WordFrameTest(startTick) {}
    WordLearningFrame& openWordByWord() { return openInMode(WordLearningFrame::kWordByWord); }
    WordByWordPage& page() { return frame->wordByWordPage(); }
    // Index of the stacked widget that holds the judging buttons; the tests compare it with
    // kRemember, kConfirm and kNext.
    int judgingPage() { return find<QStackedWidget>("sPageControl2")->currentIndex(); }
    QString shown() { return text("ZC_DispLabel"); }
    bool hidden(const char* line) { return find<QLabel>(line)->isHidden(); }
    // True only when the word, romanisation and meaning lines are all visible; view 1 hides the
    // last two, so this stays false until the word is revealed.
    bool allRevealed() {
        return !hidden("ZC_DispLabel") && !hidden("ZC_RomanLabel") && !hidden("ZC_ChineseLabel");
    }
    // "记 得" then "正 确": the head word is learnt.
    void learnHead() {
        click("sSpeedButton6");
        click("sSpeedButton8");
    }
    // A click of the mouse on the button, as the learner makes it.
    void mouseClick(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Sends the key straight to the page rather than to the focused widget, so it tests the page's
    // own key handling whatever holds the focus.
    void press(int key) { QTest::keyClick(&page(), static_cast<Qt::Key>(key)); }
    // "不记得" then "下一个": the head word goes behind all others.
    void postponeHead() {
        click("sSpeedButton7");
        click("sSpeedButton10");
    }
};

TEST_F(WordByWordTest, TheFirstDisplayShowsTheFirstWordInItsViewStartsTheCountdownAndPlaysIt) {
    openWordByWord();
    // Index 2 of the frame's pages is the word-by-word page; 完成 counts the words learnt and 总共 the
    // five words of the lesson.
    EXPECT_EQ(pages()->currentIndex(), 2);
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(text("ZC_RomanLabel"), QStringLiteral("gakkou"));
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(text("ZC_RecCount_Label"), QStringLiteral("总共:5"));
    EXPECT_EQ(text("sLabel7"), judgePrompt(15));
    EXPECT_EQ(judgingPage(), WordByWordPage::kRemember);
    EXPECT_TRUE(page().countdownTimer().isActive());
    // Displaying the word plays its code once.
    EXPECT_EQ(codesPlayed(), std::vector<QString>{"QELTD010101"});
    // View 1 by default: the word alone.
    EXPECT_TRUE(page().viewButton(1)->isChecked());
    EXPECT_FALSE(hidden("ZC_DispLabel"));
    EXPECT_TRUE(hidden("ZC_RomanLabel"));
    EXPECT_TRUE(hidden("ZC_ChineseLabel"));
}

TEST_F(WordByWordTest, TheCountdownCountsFifteenToZeroThenRevealsPlaysAndOffersNext) {
    openWordByWord();
    // Milliseconds after the first display and the prompt then.
    const std::vector<std::pair<int, int>> countdown = {{100, 15}, {999, 15},  {1000, 14}, {1099, 14},
                                                        {7500, 8}, {14000, 1}, {15000, 0}, {15999, 0}};
    // The clock advances by differences, so each ms value is the time since the first display; the
    // prompt shows 15 minus the whole seconds elapsed: 999 ms still gives 15, 1000 gives 14, 7500
    // gives 15 − 7 = 8, and it stays 0 from 15000 to 15999.
    int at = 0;
    for (const auto& [ms, seconds] : countdown) {
        clock.advance(ms - at);
        at = ms;
        EXPECT_EQ(text("sLabel7"), judgePrompt(seconds)) << "at " << ms << " ms";
        EXPECT_EQ(judgingPage(), WordByWordPage::kRemember) << "at " << ms << " ms";
    }
    // While the countdown runs, only the first display has played and nothing is revealed.
    EXPECT_EQ(plays.size(), 1u);
    EXPECT_FALSE(allRevealed());

    // At 16000 ms the time is out: the word is revealed and played a second time, the prompt asks
    // to read aloud, the Next page shows and the countdown stops.
    clock.advance(16000 - at);  // the 16th second
    EXPECT_EQ(text("sLabel7"), kReadAloud);
    EXPECT_EQ(judgingPage(), WordByWordPage::kNext);
    EXPECT_TRUE(allRevealed());
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010101", "QELTD010101"}));
    EXPECT_FALSE(page().countdownTimer().isActive());
    // Once the countdown has stopped, a further minute changes nothing: there is no third play and
    // the prompt stays.
    clock.advance(60000);
    EXPECT_EQ(text("sLabel7"), kReadAloud);
    EXPECT_EQ(plays.size(), 2u);
}

TEST_F(WordByWordTest, ALateTickStillTimesOut) {
    openWordByWord();
    clock.advance(3000);
    // The program was busy: no tick came for a while, the next one comes after the 16th second.
    page().countdownTimer().stop();
    clock.advance(14700);
    page().countdownTimer().start();
    clock.advance(WordByWordPage::kTickMs);
    EXPECT_EQ(text("sLabel7"), kReadAloud);
    EXPECT_EQ(judgingPage(), WordByWordPage::kNext);
    EXPECT_FALSE(page().countdownTimer().isActive());
}

// The tick counter wraps to 0 two seconds into the countdown.
class WordByWordAcrossTheTickWrap : public WordByWordTest {
protected:
    WordByWordAcrossTheTickWrap()
        : WordByWordTest(0xFFFFFFFFu - 2 * WordLearningFrame::kLoadDelayMs - 2000u) {}
};

TEST_F(WordByWordAcrossTheTickWrap, TheCountdownGoesOnAndTimesOut) {
    openWordByWord();
    // At 5000 ms, after the wrap, the prompt reads 15 − 5 = 10, and at 16000 ms it times out, so
    // the elapsed time survives the counter's wrap.
    clock.advance(5000);
    EXPECT_EQ(text("sLabel7"), judgePrompt(10));
    clock.advance(11000);
    EXPECT_EQ(text("sLabel7"), kReadAloud);
}

TEST_F(WordByWordTest, RememberedAndConfirmedTheWordLeavesAndTheNextStartsAFreshCountdown) {
    openWordByWord();
    clock.advance(5000);
    // "记 得" five seconds in moves the page to confirming: it reveals the word, plays it again and
    // stops the countdown.
    click("sSpeedButton6");
    EXPECT_EQ(judgingPage(), WordByWordPage::kConfirm);
    EXPECT_EQ(text("sLabel7"), kConfirm);
    EXPECT_TRUE(allRevealed());
    EXPECT_FALSE(page().countdownTimer().isActive());
    EXPECT_EQ(plays.size(), 2u);

    // "正 确" takes the head word out: the next word shows with a fresh countdown at 15, 完成 rises to
    // 1 and the new word's code plays.
    click("sSpeedButton8");
    EXPECT_EQ(shown(), QStringLiteral("りんご"));
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:1"));
    EXPECT_EQ(judgingPage(), WordByWordPage::kRemember);
    EXPECT_EQ(text("sLabel7"), judgePrompt(15));
    EXPECT_FALSE(allRevealed());
    EXPECT_EQ(codesPlayed().back(), QStringLiteral("QELTD010102"));
    EXPECT_EQ(plays.size(), 3u);  // the move to the new head plays it once
    clock.advance(1000);
    EXPECT_EQ(text("sLabel7"), judgePrompt(14));
    // Learnt words leave the queue only; the working table keeps all five records.
    EXPECT_EQ(frame->workingTable().recordCount(), 5);  // the table stays whole
}

TEST_F(WordByWordTest, AWordNotRememberedComesBackAfterAllOthers) {
    openWordByWord();
    // "不记得" reveals the word and stops the countdown as a timeout does; "下一个" then moves the word
    // to the back without counting it.
    click("sSpeedButton7");
    EXPECT_EQ(judgingPage(), WordByWordPage::kNext);
    EXPECT_EQ(text("sLabel7"), kReadAloud);
    EXPECT_TRUE(allRevealed());
    EXPECT_FALSE(page().countdownTimer().isActive());
    click("sSpeedButton10");
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:0"));

    std::vector<QString> order;
    // The four other words come in their order and are each learnt; the postponed word is then the
    // head again, with 完成 at 4.
    for (int i = 0; i < 4; ++i) {
        order.push_back(shown());
        learnHead();
    }
    EXPECT_EQ(order, (std::vector<QString>{"りんご", "食べる (たべる)", "ありがとう", "はい"}));
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:4"));
}

TEST_F(WordByWordTest, RememberedButWrongAlsoSendsTheWordBack) {
    openWordByWord();
    click("sSpeedButton6");
    // Button 9 after "记 得" ends in the read-aloud phase like a forgotten word and plays the word a
    // third time; after "下一个", entry 1 is at the back of the queue.
    click("sSpeedButton9");
    EXPECT_EQ(judgingPage(), WordByWordPage::kNext);
    EXPECT_EQ(text("sLabel7"), kReadAloud);
    EXPECT_EQ(plays.size(), 3u);
    click("sSpeedButton10");
    EXPECT_EQ(shown(), QStringLiteral("りんご"));
    EXPECT_EQ(page().queue().entries(), (std::deque<int>{2, 3, 4, 5, 1}));
}

TEST_F(WordByWordTest, TheLastWordConfirmedEndsTheRoundAndOkGoesOnToSpelling) {
    WordLearningFrame& f = openWordByWord();
    // Five learnt words empty the queue and end the round with a single OK/Cancel box; with no
    // answer queued, the frame goes on as it does on OK and switches to spelling.
    for (int i = 0; i < 5; ++i)
        learnHead();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("提示"));
    EXPECT_EQ(prompts.boxes[0].text,
              kLesson5 + QStringLiteral("\n在逐词记忆中已经学习完，点击“确定”进入拼写记忆功能学习，"
                                        "点击“取消”则重新开始逐词记忆学习。"));
    EXPECT_EQ(state.learnState, LearnState::WordSpelling);
    EXPECT_EQ(pages()->currentIndex(), 3);
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("拼写记忆"));
    // The spelling page shows its first word only after the load delay.
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(text("PX_DispLabel"), QStringLiteral("学校 (がっこう)"));
}

TEST_F(WordByWordTest, CancelRestartsTheRoundAtItsFirstJudgingPageAndNothingJudgesTwice) {
    openWordByWord();
    for (int i = 0; i < 4; ++i)
        learnHead();
    // The queued Cancel answers the box that the fifth learnHead raises.
    prompts.queueAnswer(Prompts::Answer::Cancel);
    learnHead();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:5"));
    // 完成 shows 5 until the reload; a further "正 确" before the reload raises no second box and
    // judges nothing.
    click("sSpeedButton8");  // a second click before the reload: no second box
    EXPECT_EQ(prompts.boxes.size(), 1u);

    // After the load delay the round restarts: word-by-word state, the first judging page, a fresh
    // countdown, 完成 at 0 and all five words queued.
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(state.learnState, LearnState::WordByWord);
    EXPECT_EQ(pages()->currentIndex(), 2);
    EXPECT_EQ(judgingPage(), WordByWordPage::kRemember);
    EXPECT_EQ(text("sLabel7"), judgePrompt(15));
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(page().queue().left(), 5);
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
}

TEST_F(WordByWordTest, AReloadWhileConfirmingStartsAtTheFirstJudgingPage) {
    openWordByWord();
    click("sSpeedButton6");
    ASSERT_EQ(judgingPage(), WordByWordPage::kConfirm);
    // Changing the order reloads the lesson; after the load delay the page has left the confirm
    // phase for the first judging page, with the countdown running.
    randomOrderBox()->click();  // random order: the lesson reloads
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(judgingPage(), WordByWordPage::kRemember);
    EXPECT_EQ(text("sLabel7"), judgePrompt(15));
    EXPECT_EQ(page().queue().left(), 5);
    EXPECT_TRUE(page().countdownTimer().isActive());
}

TEST_F(WordByWordTest, LeavingTheModeStopsTheCountdown) {
    WordLearningFrame& f = openWordByWord();
    clock.advance(4000);
    // Button 1 leaves the mode: the countdown stops and the page's labels are emptied down to
    // their bare captions.
    click("sSpeedButton1");
    EXPECT_FALSE(page().countdownTimer().isActive());
    EXPECT_EQ(text("sLabel7"), QString());
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:"));
    EXPECT_EQ(text("ZC_RecCount_Label"), QStringLiteral("总共:"));
    EXPECT_EQ(text("ZC_DispLabel"), QString());
    // No late tick writes the prompt again; the table keeps its records and LL_DispLabel shows the
    // first word.
    clock.advance(20000);
    EXPECT_EQ(text("sLabel7"), QString());
    EXPECT_EQ(f.workingTable().recordCount(), 5);
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("学校 (がっこう)"));
}

TEST_F(WordByWordTest, AnEmptyLessonPlaysJudgesAndEndsNothing) {
    // Every judging button is clicked on an empty lesson: nothing plays, no box appears, the
    // counts read 0, and after 20 s the prompt still shows 15, so no countdown runs.
    config.write(keys::kLesson.lesson, kEmptyLesson);
    openWordByWord();
    for (const char* name : {"sSpeedButton6", "sSpeedButton8", "sSpeedButton7", "sSpeedButton9",
                             "sSpeedButton10", "sSpeedButton11"})
        click(name);
    clock.advance(20000);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(text("ZC_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(text("ZC_RecCount_Label"), QStringLiteral("总共:0"));
    EXPECT_EQ(text("sLabel7"), judgePrompt(15));
}

// Where the page is after the learner's clicks on the first word: its phase, the judging buttons shown, the
// countdown, and the learning queue. A judging button acts only in the phases that show it.
struct PhaseCase {
    const char* name;
    std::vector<const char*> clicks;
    int waitMs;  // after the clicks
    WordByWordPage::Phase phase;
    // Expected index of sPageControl2.
    int judgingPage;
    // Whether the countdown timer is expected to be active.
    bool counting;
    // Expected queue entries, head first.
    std::deque<int> queue;
};

class WordByWordPhases : public WordByWordTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(WordByWordPhases, FollowTheJudgingButtonsAndTheCountdown) {
    const PhaseCase& c = GetParam();
    openWordByWord();
    for (const char* name : c.clicks)
        click(name);
    clock.advance(c.waitMs);
    EXPECT_EQ(page().phase(), c.phase);
    EXPECT_EQ(judgingPage(), c.judgingPage);
    EXPECT_EQ(page().countdownTimer().isActive(), c.counting);
    EXPECT_EQ(page().queue().entries(), c.queue);
}

using Phase = WordByWordPage::Phase;
// The untouched queue: all five entries in their first order.
const std::deque<int> kWhole = {1, 2, 3, 4, 5};
// ConfirmedRight drops entry 1 and ReadAndNext moves it to the back; clicks on buttons of another
// phase leave the phase, the page, the countdown and the queue as they were, and ModeLeft ends
// Idle with the first judging page shown.
INSTANTIATE_TEST_SUITE_P(
    ClicksAndTimeOut, WordByWordPhases,
    ::testing::Values(
        PhaseCase{"Asked", {}, 0, Phase::Asking, WordByWordPage::kRemember, true, kWhole},
        PhaseCase{
            "Remembered", {"sSpeedButton6"}, 0, Phase::Confirming, WordByWordPage::kConfirm, false, kWhole},
        PhaseCase{
            "Forgotten", {"sSpeedButton7"}, 0, Phase::ReadingAloud, WordByWordPage::kNext, false, kWhole},
        PhaseCase{"OutOfTime", {}, 16000, Phase::ReadingAloud, WordByWordPage::kNext, false, kWhole},
        PhaseCase{"ConfirmedWrong",
                  {"sSpeedButton6", "sSpeedButton9"},
                  0,
                  Phase::ReadingAloud,
                  WordByWordPage::kNext,
                  false,
                  kWhole},
        PhaseCase{"ConfirmedRight",
                  {"sSpeedButton6", "sSpeedButton8"},
                  0,
                  Phase::Asking,
                  WordByWordPage::kRemember,
                  true,
                  {2, 3, 4, 5}},
        PhaseCase{"ReadAndNext",
                  {"sSpeedButton7", "sSpeedButton10"},
                  0,
                  Phase::Asking,
                  WordByWordPage::kRemember,
                  true,
                  {2, 3, 4, 5, 1}},
        PhaseCase{"ModeLeft", {"sSpeedButton1"}, 0, Phase::Idle, WordByWordPage::kRemember, false, kWhole},
        // Buttons of another phase (hidden from the learner) change nothing.
        PhaseCase{
            "RightWhileAsking", {"sSpeedButton8"}, 0, Phase::Asking, WordByWordPage::kRemember, true, kWhole},
        PhaseCase{
            "NextWhileAsking", {"sSpeedButton10"}, 0, Phase::Asking, WordByWordPage::kRemember, true, kWhole},
        PhaseCase{"NextWhileConfirming",
                  {"sSpeedButton6", "sSpeedButton10"},
                  0,
                  Phase::Confirming,
                  WordByWordPage::kConfirm,
                  false,
                  kWhole},
        PhaseCase{"ForgetWhileConfirming",
                  {"sSpeedButton6", "sSpeedButton7"},
                  0,
                  Phase::Confirming,
                  WordByWordPage::kConfirm,
                  false,
                  kWhole},
        PhaseCase{"RightWhileReadingAloud",
                  {"sSpeedButton7", "sSpeedButton8"},
                  0,
                  Phase::ReadingAloud,
                  WordByWordPage::kNext,
                  false,
                  kWhole},
        PhaseCase{"RememberWhileReadingAloud",
                  {"sSpeedButton7", "sSpeedButton6"},
                  0,
                  Phase::ReadingAloud,
                  WordByWordPage::kNext,
                  false,
                  kWhole}),
    [](const auto& info) { return std::string(info.param.name); });

// The views of both drill pages: what is seen of a new word before answering, and the key they keep.
struct ViewCase {
    // Compared with kWordByWord to pick the config key and the ZC or PX label prefix; any other
    // mode takes the spelling key and PX.
    int mode;
    // Value written to the view key before opening; 0 lies outside views 1 to 3.
    int stored;
    int checked;  // 0: none
    bool word, roman, meaning;
};

class DrillViews : public WordFrameTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(DrillViews, TheStoredViewIsCheckedAndShowsItsLines) {
    const ViewCase& c = GetParam();
    const IntKey key = c.mode == WordLearningFrame::kWordByWord ? keys::WordByWordMode : keys::SpellingMode;
    const char* prefix = c.mode == WordLearningFrame::kWordByWord ? "ZC" : "PX";
    config.write(key, c.stored);
    openInMode(c.mode);
    // True when the label named by the prefix plus name is visible.
    const auto line = [&](const char* name) {
        return !find<QLabel>((QString::fromLatin1(prefix) + QLatin1String(name)).toLatin1().constData())
                    ->isHidden();
    };
    for (int view = 1; view <= 3; ++view) {
        auto* radio =
            find<QRadioButton>((QString::fromLatin1(prefix) + QStringLiteral("_sRadioButton%1").arg(view))
                                   .toLatin1()
                                   .constData());
        // Only the radio of the expected view is checked; with checked at 0, none is.
        EXPECT_EQ(radio->isChecked(), view == c.checked) << "view " << view;
    }
    EXPECT_EQ(line("_DispLabel"), c.word);
    EXPECT_EQ(line("_RomanLabel"), c.roman);
    EXPECT_EQ(line("_ChineseLabel"), c.meaning);
    // Opening does not rewrite the stored key, so a stored 0 stays 0 even though the page shows
    // the word alone.
    EXPECT_EQ(config.read(key), c.stored);

    // The learner's choice applies at once and is stored.
    auto* listening = find<QRadioButton>(
        (QString::fromLatin1(prefix) + QStringLiteral("_sRadioButton3")).toLatin1().constData());
    // Clicking view 3 takes effect at once, hiding the word and the meaning and storing 3; the
    // step is skipped when view 3 is already checked, since the click would change nothing there.
    if (c.checked != 3) {
        listening->click();
        EXPECT_EQ(config.read(key), 3);
        EXPECT_FALSE(line("_DispLabel"));
        EXPECT_FALSE(line("_ChineseLabel"));
    }
}

// Stored values 1, 2, 3 and 0 on both pages: view 1 shows the word, view 2 the romanisation and
// the meaning, view 3 nothing, and 0 checks no radio but shows the word as view 1 does.
INSTANTIATE_TEST_SUITE_P(
    WordByWordAndSpelling, DrillViews,
    ::testing::Values(ViewCase{3, 1, 1, true, false, false}, ViewCase{3, 2, 2, false, true, true},
                      ViewCase{3, 3, 3, false, false, false}, ViewCase{3, 0, 0, true, false, false},
                      ViewCase{4, 1, 1, true, false, false}, ViewCase{4, 2, 2, false, true, true},
                      ViewCase{4, 3, 3, false, false, false}, ViewCase{4, 0, 0, true, false, false}));

}  // namespace
}  // namespace yx::test

namespace yx::test {
namespace {

using Phase = WordByWordPage::Phase;

// A double-click on "正 确" lands its second click on the next word's "记 得" in the same place: the
// buttons ignore the mouse for a moment after they change, so the next word is not judged unseen.
TEST_F(WordByWordTest, TheButtonsIgnoreTheMouseForAMomentAfterTheyChange) {
    // Waiting kSettleMs first lets the first mouse click count.
    openWordByWord();
    clock.advance(JudgingButtons::kSettleMs);
    mouseClick("sSpeedButton6");
    ASSERT_EQ(page().phase(), Phase::Confirming);
    mouseClick("sSpeedButton8");  // the second click of a double-click on "记 得"
    EXPECT_EQ(page().phase(), Phase::Confirming);
    // The settle time runs from the change: a click at kSettleMs − 1 is still ignored, and one at
    // exactly kSettleMs is taken.
    clock.advance(JudgingButtons::kSettleMs - 1);
    mouseClick("sSpeedButton8");
    EXPECT_EQ(page().phase(), Phase::Confirming);
    clock.advance(1);
    mouseClick("sSpeedButton8");
    ASSERT_EQ(page().phase(), Phase::Asking);
    EXPECT_EQ(shown(), QStringLiteral("りんご"));
    // Just after the new word appears its "记 得" click is ignored: the countdown runs, the meaning
    // stays hidden and only entry 1 has left the queue.
    mouseClick("sSpeedButton6");  // the second click of a double-click on "正 确"
    EXPECT_EQ(page().phase(), Phase::Asking);
    EXPECT_TRUE(page().countdownTimer().isActive());
    EXPECT_TRUE(hidden("ZC_ChineseLabel"));
    EXPECT_EQ(page().queue().entries(), (std::deque<int>{2, 3, 4, 5}));
    clock.advance(JudgingButtons::kSettleMs);
    mouseClick("sSpeedButton6");
    EXPECT_EQ(page().phase(), Phase::Confirming);
}

// Keys pressed on the page, and where they leave it.
struct KeyCase {
    const char* name;
    // Qt key codes, pressed on the page in this order.
    std::vector<int> keys;
    Phase phase;
    int judgingPage;
    std::deque<int> queue;
};

class WordByWordKeys : public WordByWordTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WordByWordKeys, AnswerAsTheirButtonsDo) {
    const KeyCase& c = GetParam();
    openWordByWord();
    for (const int key : c.keys)
        press(key);
    EXPECT_EQ(page().phase(), c.phase);
    EXPECT_EQ(judgingPage(), c.judgingPage);
    EXPECT_EQ(page().queue().entries(), c.queue);
}

// The same five-entry queue as kWhole, declared again in this namespace block.
const std::deque<int> kAll = {1, 2, 3, 4, 5};
// 1, A and Space act as "记 得"; 1 and A then act as "正 确", 2 and B as "不记得" or button 9, and Return
// or keypad Enter as "下一个"; Enter while asking, 3 and C change nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, WordByWordKeys,
    ::testing::Values(
        KeyCase{"OneRemembers", {Qt::Key_1}, Phase::Confirming, WordByWordPage::kConfirm, kAll},
        KeyCase{"ARemembers", {Qt::Key_A}, Phase::Confirming, WordByWordPage::kConfirm, kAll},
        KeyCase{"SpaceReveals", {Qt::Key_Space}, Phase::Confirming, WordByWordPage::kConfirm, kAll},
        KeyCase{"TwoForgets", {Qt::Key_2}, Phase::ReadingAloud, WordByWordPage::kNext, kAll},
        KeyCase{"BForgets", {Qt::Key_B}, Phase::ReadingAloud, WordByWordPage::kNext, kAll},
        KeyCase{"OneThenOneIsRight",
                {Qt::Key_1, Qt::Key_1},
                Phase::Asking,
                WordByWordPage::kRemember,
                {2, 3, 4, 5}},
        KeyCase{"OneThenBIsWrong", {Qt::Key_1, Qt::Key_B}, Phase::ReadingAloud, WordByWordPage::kNext, kAll},
        KeyCase{"TwoThenEnterIsNext",
                {Qt::Key_2, Qt::Key_Return},
                Phase::Asking,
                WordByWordPage::kRemember,
                {2, 3, 4, 5, 1}},
        KeyCase{"KeypadEnterIsNext",
                {Qt::Key_2, Qt::Key_Enter},
                Phase::Asking,
                WordByWordPage::kRemember,
                {2, 3, 4, 5, 1}},
        // Keys of no button shown change nothing.
        KeyCase{"EnterWhileAsking", {Qt::Key_Return}, Phase::Asking, WordByWordPage::kRemember, kAll},
        KeyCase{"ThreeOrC", {Qt::Key_3, Qt::Key_C}, Phase::Asking, WordByWordPage::kRemember, kAll}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordByWordTest, AHeldKeyAnswersOnceAndTheTooltipsNameTheKeys) {
    openWordByWord();
    press(Qt::Key_1);
    // A key press marked as auto-repeat follows the real one, and the page stays confirming, so
    // holding 1 does not also answer the confirm step.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
    QCoreApplication::sendEvent(&page(), &repeat);
    EXPECT_EQ(page().phase(), Phase::Confirming);
    EXPECT_EQ(page().queue().entries(), kAll);
    // The tooltips list the same keys the key cases press, with Space only on "记 得".
    EXPECT_EQ(button("sSpeedButton6")->toolTip(), QStringLiteral("快捷键：1 或 A 或 空格"));
    EXPECT_EQ(button("sSpeedButton7")->toolTip(), QStringLiteral("快捷键：2 或 B"));
    EXPECT_EQ(button("sSpeedButton8")->toolTip(), QStringLiteral("快捷键：1 或 A"));
    EXPECT_EQ(button("sSpeedButton9")->toolTip(), QStringLiteral("快捷键：2 或 B"));
    EXPECT_EQ(button("sSpeedButton10")->toolTip(), QStringLiteral("快捷键：回车"));
}

// The page takes the focus with each word, so that the keys reach it.
TEST_F(WordByWordTest, ThePageTakesTheFocusWithEachWord) {
    openWordByWord();
    EXPECT_EQ(frame->window()->focusWidget(), &page());
    // Focus moves to button 1, then two presses of 1 learn the word; once the next word shows, the
    // page holds the focus again.
    button("sSpeedButton1")->setFocus();
    press(Qt::Key_1);
    press(Qt::Key_1);
    EXPECT_EQ(frame->window()->focusWidget(), &page());
}

}  // namespace
}  // namespace yx::test
