// The full-screen display over the text reading frame (and over a word frame stand-in): filling on show,
// the keys, the buttons with ">" wrapping, the menu commands and their rules, the closing, and the lesson
// choice made while it shows.

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "TextReadingFixture.h"
#include "frames/texts/FitLineLabel.h"
#include "ui/BalloonHint.h"

namespace yx::test {
namespace {

using B = ButtonStates;

// Builds on `TextReadingTest`: `show` opens the display through `showDisplay` and returns it, and
// `key` sends keys to the full-screen window. `line` and `position` read the display's sentence
// label and its "n/total" counter.
class FullScreenTest : public TextReadingTest {
protected:
    FullScreenWindow& show() {
        FullScreenWindow& form = *fullScreen;
        form.showDisplay();
        return form;
    }
    void key(Qt::Key k) { QTest::keyClick(fullScreen.get(), k); }
    QString line() const { return fullScreenLabel("LL_DispLabel")->text(); }
    QString position() const { return fullScreenLabel("LL_JLabel")->text(); }
};

TEST_F(FullScreenTest, ShowingFillsTheLessonBarByContentKind) {
    struct Case {
        int item;
        QString lesson;
        QString position;
    };
    // The counts come from the fixture lesson: 3 basic and 2 applied sentences, so "全部内容" gives
    // 1/5.
    const std::vector<Case> cases = {
        {TextReadingFrame::kBasicText, kLessonA + QStringLiteral(" 基本课文"), "1/3"},
        {TextReadingFrame::kAppliedText, kLessonA + QStringLiteral(" 应用课文"), "1/2"},
        {TextReadingFrame::kAllContent, kLessonA, "1/5"}};
    open();
    openFullScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        contentKindBox()->setCurrentIndex(c.item);
        clock.advance(0);
        FullScreenWindow& form = show();
        EXPECT_TRUE(form.isShowing());
        EXPECT_EQ(fullScreenLabel("LessonLabel")->text(), c.lesson);
        EXPECT_EQ(line(), text("LL_DispLabel"));
        EXPECT_EQ(fullScreenLabel("LL_ChineseLabel")->text(), text("LL_ChineseLabel"));
        EXPECT_EQ(position(), c.position);
        key(Qt::Key_Escape);
        EXPECT_FALSE(form.isShowing());
    }
    // Opening and closing the display for every kind never starts a sound.
    EXPECT_TRUE(plays.empty());
}

// A hint balloon that shows when the display opens goes down: it would float over the display.
TEST_F(FullScreenTest, ShowingTakesTheHintBalloonsDown) {
    open();
    openFullScreen();
    QWidget owner;
    owner.show();
    // Both balloons share one owner while only one is shown; after `show`, neither is visible and
    // the display is.
    BalloonHint lessonHint(clock, &owner);
    BalloonHint otherHint(clock, &owner);
    lessonHint.showHint(QPoint(100, 100), QStringLiteral("点击这里，选择学习课程！"),
                        QStringLiteral("提示："), 5000);
    ASSERT_TRUE(lessonHint.isVisible());
    show();
    EXPECT_FALSE(lessonHint.isVisible());
    EXPECT_FALSE(otherHint.isVisible());
    EXPECT_TRUE(fullScreen->isVisible());
}

// A double-click on the host's Chinese label or the `sSpeedButton5` button opens the display, and
// a double-click on any of the display's labels closes it.
TEST_F(FullScreenTest, TheHostsDoubleClickAndButtonShowIt) {
    open();
    openFullScreen();
    QTest::mouseDClick(find<QLabel>("LL_ChineseLabel"), Qt::LeftButton);
    EXPECT_TRUE(fullScreen->isShowing());
    QTest::mouseDClick(fullScreenLabel("LL_DispLabel"), Qt::LeftButton);
    EXPECT_FALSE(fullScreen->isShowing());
    click("sSpeedButton5");
    EXPECT_TRUE(fullScreen->isShowing());
    QTest::mouseDClick(fullScreenLabel("LessonLabel"), Qt::LeftButton);
    EXPECT_FALSE(fullScreen->isShowing());
}

TEST_F(FullScreenTest, KeysMoveThroughTheSentencesAndRightWrapsToTheFirst) {
    TextReadingFrame& f = open();
    openFullScreen();
    show();
    struct Step {
        Qt::Key key;
        int row;
        bool plays;
    };
    // Enter on the last sentence wraps to the first; Left on the first stays there without a play.
    const std::vector<Step> steps = {{Qt::Key_Right, 2, true}, {Qt::Key_Return, 3, true},
                                     {Qt::Key_Enter, 1, true}, {Qt::Key_Left, 1, false},
                                     {Qt::Key_Right, 2, true}, {Qt::Key_Left, 1, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        // Cleared on each step, so each step checks only the play its own key caused.
        plays.clear();
        key(s.key);
        EXPECT_EQ(f.sentences().recNo(), s.row);
        EXPECT_EQ(line(), QString::fromUtf8(kBasicA[s.row - 1].japanese));
        EXPECT_EQ(position(), QStringLiteral("%1/3").arg(s.row));
        if (s.plays) {
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].code, QLatin1String(kBasicA[s.row - 1].soundCode));
        } else {
            EXPECT_TRUE(plays.empty());
        }
    }
    // Moving by keys never starts automatic reading.
    EXPECT_FALSE(state.autoPlaying);
}

TEST_F(FullScreenTest, SpaceIsIgnoredWhileReadingAndPlaysOnceWhenStopped) {
    open();
    openFullScreen();
    show();
    key(Qt::Key_Space);
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{kBasicA[0].soundCode}));
    EXPECT_FALSE(state.autoPlaying);
    // Ten seconds later there is still only one play: a stopped Space plays the current sentence
    // once and nothing more.
    clock.advance(10'000);
    EXPECT_EQ(plays.size(), 1u);

    fullScreen->startPlaybackFromMenu();
    ASSERT_TRUE(state.autoPlaying);
    plays.clear();
    key(Qt::Key_Space);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(state.autoPlaying);
}

TEST_F(FullScreenTest, EnterDuringReadingStopsItAndMovesOnWhileTheMenuStaysAsItWas) {
    TextReadingFrame& f = open();
    openFullScreen();
    show();
    EXPECT_TRUE(menuItem("FullScreen_Menu_AutoPlay")->isEnabled());
    EXPECT_FALSE(menuItem("FullScreen_Menu_Stop")->isEnabled());
    menuItem("FullScreen_Menu_AutoPlay")->trigger();
    EXPECT_TRUE(state.autoPlaying);
    EXPECT_FALSE(menuItem("FullScreen_Menu_AutoPlay")->isEnabled());
    EXPECT_TRUE(menuItem("FullScreen_Menu_Stop")->isEnabled());

    plays.clear();
    key(Qt::Key_Return);
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(f.sentences().recNo(), 2);
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{kBasicA[1].soundCode}));
    // The buttons end up as after a stopped move, while the Stop item stays enabled as it was,
    // until the next `show` reads the playback state again.
    EXPECT_EQ(buttons(), (B{true, false, false, true, true}));
    EXPECT_TRUE(menuItem("FullScreen_Menu_Stop")->isEnabled());
    clock.advance(10'000);
    EXPECT_EQ(plays.size(), 1u);

    // The next show sets the items from the playback state again.
    key(Qt::Key_Escape);
    show();
    EXPECT_TRUE(menuItem("FullScreen_Menu_AutoPlay")->isEnabled());
    EXPECT_FALSE(menuItem("FullScreen_Menu_Stop")->isEnabled());
}

TEST_F(FullScreenTest, MenuStopEndsReadingAndEscapeCloses) {
    open();
    openFullScreen();
    show();
    menuItem("FullScreen_Menu_AutoPlay")->trigger();
    menuItem("FullScreen_Menu_Stop")->trigger();
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(menuItem("FullScreen_Menu_AutoPlay")->isEnabled());
    EXPECT_FALSE(menuItem("FullScreen_Menu_Stop")->isEnabled());
    menuItem("FullScreen_Menu_ESC")->trigger();
    EXPECT_FALSE(fullScreen->isShowing());
}

TEST_F(FullScreenTest, TheDisplayFollowsReadingAndTakesTheFocus) {
    open();
    openFullScreen();
    show();
    menuItem("FullScreen_Menu_AutoPlay")->trigger();
    // Advancing by one clip plus 1300 ms carries the reading on to the second sentence, and the
    // display follows it.
    clock.advance(kClipMs + 1000 + 300);
    EXPECT_EQ(line(), QString::fromUtf8(kBasicA[1].japanese));
    EXPECT_EQ(fullScreenLabel("LL_ChineseLabel")->text(), QString::fromUtf8(kBasicA[1].chinese));
    EXPECT_EQ(position(), QStringLiteral("2/3"));
    // The display, not the host's sentence grid, holds the focus while reading runs.
    EXPECT_FALSE(sentenceGrid()->hasFocus());
}

TEST_F(FullScreenTest, ALessonChosenWhileShowingStopsReadingAndLoadsAllContent) {
    TextReadingFrame& f = open();
    openFullScreen();
    show();
    menuItem("FullScreen_Menu_AutoPlay")->trigger();
    clock.advance(500);
    ASSERT_TRUE(state.autoPlaying);

    // As the lesson menu does with a chosen item.
    f.takeLessonChoice(kUnit, kLessonB, config);
    f.reloadLesson();
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(contentKindBox()->currentText(), QStringLiteral("全部内容"));
    EXPECT_FALSE(menuItem("FullScreen_Menu_Stop")->isEnabled());
    plays.clear();
    clock.advance(10'000);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(fullScreenLabel("LessonLabel")->text(), kLessonB);
    EXPECT_EQ(line(), QString::fromUtf8(kBasicB.japanese));
    EXPECT_EQ(position(), QStringLiteral("1/1"));
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("播放"));
}

TEST_F(FullScreenTest, OtherHostsAreLeftAloneExceptByEscape) {
    TextReadingFrame& f = open();
    openFullScreen();
    show();
    // Once `learnState` is `None`, `showDisplay` no longer refreshes the lesson bar, and the arrow
    // keys and Space do nothing; only Escape still closes the display.
    state.learnState = LearnState::None;
    fullScreenLabel("LessonLabel")->setText(QStringLiteral("旧"));
    fullScreen->showDisplay();
    EXPECT_EQ(fullScreenLabel("LessonLabel")->text(), QStringLiteral("旧"));
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Space})
        key(k);
    EXPECT_EQ(f.sentences().recNo(), 1);
    EXPECT_TRUE(plays.empty());
    key(Qt::Key_Escape);
    EXPECT_FALSE(fullScreen->isShowing());
}

TEST_F(FullScreenTest, TheLayoutSplitsTheScreenAndCentresTheButtons) {
    openFullScreen();
    fullScreen->show();
    fullScreen->resize(1000, 700);
    auto* learn = fullScreen->findChild<QWidget*>(QStringLiteral("LearnPanel"));
    auto* chinese = fullScreen->findChild<QWidget*>(QStringLiteral("ChinesePanel"));
    auto* group = fullScreen->findChild<QWidget*>(QStringLiteral("sPanel1"));
    // At 1000×700 the learning panel spans y 36 to 368, and the Chinese panel runs from 368 down
    // to 85 pixels above the bottom. The button group, 280 wide, is centred at x = (1000 − 280) /
    // 2 = 360.
    EXPECT_EQ(learn->geometry(), QRect(0, 36, 1000, 332));
    EXPECT_EQ(chinese->geometry(), QRect(0, 368, 1000, 700 - 368 - 85));
    EXPECT_EQ(group->geometry(), QRect(360, 1, 280, 83));
}

}  // namespace
}  // namespace yx::test
