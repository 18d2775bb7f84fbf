// The mini word window: opening and closing, its popup menu, its lesson menu and its hint.

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "MiniWordWindowFixture.h"
#include "ui/BalloonHint.h"

namespace yx::test {
namespace {

namespace keys = settings::MiniWindow;

// The strip is expected horizontally centred on the host's screen and flush with its top edge; for
// a strip 588 wide on a 1920-wide screen starting at x 0, x is (1920 - 588) / 2 = 666.
TEST_F(MiniWordWindowTest, OpeningPutsTheStripOnTopAtTheScreensTopCentreAndHidesTheMainWindow) {
    MiniWordWindow& m = openMini();
    EXPECT_TRUE(m.isVisible());
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(m.windowTitle(), QStringLiteral("迷你单词"));
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(m.size(), QSize(MiniWordWindow::kStripWidth, MiniWordWindow::kStripHeight));
    const QRect screen = host->screen()->geometry();
    EXPECT_EQ(m.pos(),
              QPoint(screen.left() + (screen.width() - MiniWordWindow::kStripWidth) / 2, screen.top()));
    EXPECT_EQ(state.learnState, LearnState::MiniWindow);
    EXPECT_TRUE(state.autoPlaying);
}

TEST_F(MiniWordWindowTest, ClosingStopsEverythingAndShowsTheMainWindowBeforeTheStripGoes) {
    MiniWordWindow& m = openMini();
    bool stripShowingWhenMainShown = false;
    // Records whether the strip was still visible when the host received its Show event, so the
    // test can check that the main window is shown before the strip is hidden. Returning false
    // lets the event through.
    struct ShowWatch : QObject {
        MiniWordWindow* strip;
        bool* seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show)
                *seen = strip->isVisible();
            return false;
        }
    } watch;
    watch.strip = &m;
    watch.seen = &stripShowingWhenMainShown;
    host->installEventFilter(&watch);

    // Triggering the return item is what closes the strip here, rather than a direct close().
    item("N16")->trigger();  // "返    回"
    host->removeEventFilter(&watch);
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(stripShowingWhenMainShown);
    EXPECT_FALSE(state.autoPlaying);
    // Ending the clip after the close must not lead to another word: only the opening play is ever
    // recorded.
    endClip();
    clock.advance(10000);
    EXPECT_EQ(plays.size(), 1u);
}

// The lesson submenu's entry is taken out of the popup on close and put back on open, so the item
// count returns to the same total rather than growing on each reopen.
TEST_F(MiniWordWindowTest, ReopeningAddsSelectLessonToTheMenuOnceAndClosingTakesItOut) {
    MiniWordWindow& m = openMini();
    const int withLessons = static_cast<int>(popupMenu()->actions().size());
    m.close();
    EXPECT_EQ(popupMenu()->actions().size(), withLessons - 1);
    EXPECT_FALSE(popupMenu()->actions().contains(m.lessonMenu().menu()->menuAction()));
    openMini();
    const QList<QAction*> items = popupMenu()->actions();
    ASSERT_EQ(items.size(), withLessons);
    QStringList captions;
    for (QAction* item : items)
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions, (QStringList{"自动播放", "停止播放", "-", "选择课程", "-", "随机顺序", "关闭声音",
                                     "发音次数", "间隔时间", "-", "返    回"}));
    // The entry at kSelectLessonIndex must carry the lesson submenu itself, so code that finds the
    // submenu by its index stays in step with the menu layout.
    EXPECT_EQ(items[MiniWordWindow::kSelectLessonIndex]->menu(), m.lessonMenu().menu());
}

TEST_F(MiniWordWindowTest, TheLessonMenuListsTheCourseWithTicksAtTheStoredChoice) {
    openMini();
    QMenu* lessons = mini->lessonMenu().menu();
    ASSERT_EQ(lessons->actions().size(), 2);
    EXPECT_EQ(lessons->actions()[1]->text(), kUnit2);
    EXPECT_EQ(lessonItem(1, 1)->text(), kLesson3);
    // The fixture stores kUnit1 with kLesson5, so unit 1 and its single lesson are ticked; unit 2
    // and both of its lessons stay unticked.
    EXPECT_EQ(ticks(), (QStringList{"✓✓", "···"}));
}

TEST_F(MiniWordWindowTest, ALessonChoiceStoresBothNamesMovesBothTicksAndRestartsWithThatLesson) {
    openMini();
    endClip();
    // Picking unit 2's second lesson moves the ticks to that unit and lesson and writes both names
    // under the mini window's own keys.
    lessonItem(1, 1)->trigger();
    EXPECT_EQ(ticks(), (QStringList{"··", "✓·✓"}));
    EXPECT_EQ(config.read(keys::kLesson.unitName), kUnit2);
    EXPECT_EQ(config.read(keys::kLesson.lesson), kLesson3);
    EXPECT_EQ(mini->lessonName(), kLesson3);
    // The same 2 ms that openMini allows: one for the reload and one for the first word.
    clock.advance(2);
    // The first play is from the old lesson at opening; the second is the first word of the chosen
    // lesson.
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{code(0), QStringLiteral("QELTD040101")}));
    EXPECT_EQ(word(), QStringLiteral("猫 (ねこ)"));
    // The word frame's own choice is left alone.
    EXPECT_EQ(config.read(settings::WordLearning::kLesson.lesson), kLesson5);
}

TEST_F(MiniWordWindowTest, TheMenuFollowsPlaybackAndTheStoredCounts) {
    struct Case {
        int speakTimes;
        int pause;
        bool decreaseTimes;
        bool decreasePause;
    };
    // Each case pairs stored counts with the expected state of the decrease items: an item is
    // enabled only above 1. The last case shows stored values below one printed as they are, with
    // both decrease items disabled.
    for (const Case c : {Case{1, 1, false, false}, Case{2, 1, true, false}, Case{1, 5, false, true},
                         Case{0, -1, false, false}}) {
        config.write(keys::SpeakTimes, c.speakTimes);
        config.write(keys::PauseSeconds, c.pause);
        // The window is opened only once; updateMenu is what rereads the stored counts for each
        // case.
        if (!mini)
            openMini();
        mini->updateMenu();
        EXPECT_EQ(item("M_Timers")->text(), QStringLiteral("发音次数[%1]").arg(c.speakTimes));
        EXPECT_EQ(item("M_JGTimer")->text(), QStringLiteral("间隔时间[%1]").arg(c.pause));
        EXPECT_EQ(item("M_Timers_Dec")->isEnabled(), c.decreaseTimes) << c.speakTimes;
        EXPECT_EQ(item("M_JGTimer_Dec")->isEnabled(), c.decreasePause) << c.pause;
    }
    // While playback runs, auto play is disabled and stop is enabled; after a stop the two swap.
    EXPECT_FALSE(item("M_AutoPlay")->isEnabled());
    EXPECT_TRUE(item("M_Stop")->isEnabled());
    item("M_Stop")->trigger();
    mini->updateMenu();
    EXPECT_TRUE(item("M_AutoPlay")->isEnabled());
    EXPECT_FALSE(item("M_Stop")->isEnabled());
}

TEST_F(MiniWordWindowTest, CountsGoUpWithoutLimitAndDownNeverBelowOne) {
    openMini();
    item("M_Timers_Add")->trigger();
    item("M_Timers_Add")->trigger();
    EXPECT_EQ(config.read(keys::SpeakTimes), 3);
    item("M_Timers_Dec")->trigger();
    EXPECT_EQ(config.read(keys::SpeakTimes), 2);
    // Raising 99 to 100 shows there is no upper bound on the pause.
    config.write(keys::PauseSeconds, 99);
    item("M_JGTimer_Add")->trigger();
    EXPECT_EQ(config.read(keys::PauseSeconds), 100);
    config.write(keys::PauseSeconds, 1);
    config.write(keys::SpeakTimes, 1);
    mini->changeSpeakTimes(-1);  // the disabled items do nothing even when reached
    mini->changePause(-1);
    EXPECT_EQ(config.read(keys::SpeakTimes), 1);
    EXPECT_EQ(config.read(keys::PauseSeconds), 1);
}

TEST_F(MiniWordWindowTest, AClickOnTheStripOrALineOpensTheMenuAndTakesTheHintDown) {
    // A show count of 0 makes the hint due on this start, so there is a hint for the click to take
    // down.
    state.hintShowCount = 0;
    openMini();
    clock.advance(MiniWordWindow::kHintDelayMs);
    ASSERT_TRUE(mini->hint().isVisible());
    // Both the meaning label and the panel behind it, with either mouse button, must open the
    // popup and hide the hint.
    for (QWidget* target : {inMini<QWidget>("ChineseDisp_Label"), inMini<QWidget>("MinisPanel")}) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            const QPoint at = target->rect().center();
            QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
            EXPECT_TRUE(popupMenu()->isVisible());
            EXPECT_FALSE(mini->hint().isVisible());
            popupMenu()->hide();
        }
    }
    EXPECT_EQ(item("M_Timers")->text(), QStringLiteral("发音次数[1]"));  // filled as it opened
}

TEST_F(MiniWordWindowTest, TheHintPointsIntoTheStripDuringTheFirstStartsOnly) {
    state.hintShowCount = 2;
    MiniWordWindow& m = openMini();
    // openMini has already advanced 2 ms, so this stops 1 ms short of the hint delay counted from
    // opening; the next millisecond reaches it exactly.
    clock.advance(MiniWordWindow::kHintDelayMs - 3);
    EXPECT_FALSE(m.hint().isVisible());
    clock.advance(1);
    ASSERT_TRUE(m.hint().isVisible());
    EXPECT_EQ(m.hint().title(), QStringLiteral("提示："));
    EXPECT_EQ(m.hint().text(), QStringLiteral("点击这里，有选择菜单！"));
    EXPECT_EQ(m.hint().arrowPoint(), m.mapToGlobal(QPoint(420, 23)));  // 5/7 of 588, 1/3 of 68
    EXPECT_EQ(m.hint().position(), BalloonHint::Position::DownRight);
    clock.advance(MiniWordWindow::kHintShowMs);
    EXPECT_FALSE(m.hint().isVisible());

    m.close();
    // A show count of 3 suppresses the hint even after twice the delay, while 2 still showed it
    // above.
    state.hintShowCount = 3;
    openMini();
    clock.advance(MiniWordWindow::kHintDelayMs * 2);
    EXPECT_FALSE(m.hint().isVisible());
}

TEST_F(MiniWordWindowTest, AnEmptyLessonPlaysAndShowsNothingWithoutABox) {
    // The empty lesson is stored as the mini window's choice before opening, so the load finds no
    // words.
    config.write(keys::kLesson.lesson, kEmptyLesson);
    openMini();
    clock.advance(5000);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(word().isEmpty());
    EXPECT_TRUE(meaning().isEmpty());
    // No message box is raised for the empty lesson; the strip simply stays blank and silent.
    EXPECT_TRUE(prompts.boxes.empty());
    // Unit 1 stays ticked from the stored unit name, but none of its listed lessons matches the
    // stored lesson, so no lesson is ticked.
    EXPECT_EQ(ticks(), (QStringList{"✓·", "···"}));
}

}  // namespace
}  // namespace yx::test
