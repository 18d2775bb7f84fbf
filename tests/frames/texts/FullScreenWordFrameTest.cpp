// The full-screen display over the real word learning frame, wired as in the program: the display steers
// the frame's browse page by its commands, whether the page plays, is paused or stands still.

#include <QAction>
#include <QMenu>
#include <QTest>

#include "../words/WordFrameFixture.h"
#include "frames/texts/FitLineLabel.h"
#include "frames/texts/FullScreenWindow.h"

namespace yx::test {
namespace {

class FullScreenWordFrameTest : public WordFrameTest {
protected:
    FullScreenWordFrameTest() {
        menu.addAction(QStringLiteral("自动播放"))->setObjectName(QStringLiteral("FullScreen_Menu_AutoPlay"));
        menu.addAction(QStringLiteral("停止播放"))->setObjectName(QStringLiteral("FullScreen_Menu_Stop"));
        menu.addAction(QStringLiteral("返回(ESC)"))->setObjectName(QStringLiteral("FullScreen_Menu_ESC"));
        form = std::make_unique<FullScreenWindow>(services, &menu);
    }
    ~FullScreenWordFrameTest() override { form->hide(); }

    void key(Qt::Key k) { QTest::keyClick(form.get(), k); }
    // The text of the display's label `name`.
    QString shown(const char* name) const { return form->findChild<QLabel*>(QLatin1String(name))->text(); }
    int row() { return frame->workingTable().recNo(); }

    QMenu menu;
    std::unique_ptr<FullScreenWindow> form;
};

TEST_F(FullScreenWordFrameTest, KeysMoveThePausedFrameToTheNextAndPreviousWord) {
    open();
    click("sSpeedButton5");  // the page's full-screen button
    ASSERT_TRUE(form->isShowing());
    EXPECT_EQ(shown("LessonLabel"), kLesson5);
    EXPECT_EQ(shown("LL_JLabel"), QStringLiteral("1/5"));

    click("sBitBtn1");  // play …
    click("sBitBtn2");  // … and pause: the page's own previous and next are disabled now
    ASSERT_FALSE(state.autoPlaying);
    ASSERT_FALSE(button("sBitBtn5")->isEnabled());
    plays.clear();

    key(Qt::Key_Right);
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(shown("LL_DispLabel"), QStringLiteral("りんご"));
    EXPECT_EQ(shown("LL_JLabel"), QStringLiteral("2/5"));
    key(Qt::Key_Return);
    EXPECT_EQ(row(), 3);
    key(Qt::Key_Left);
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010102", "QELTD010103", "QELTD010102"}));
    // The page stands still after the move: "播放" again, previous and next follow the row.
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("播放"));
    EXPECT_TRUE(button("sBitBtn4")->isEnabled());
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
}

TEST_F(FullScreenWordFrameTest, NextAfterTheLastWordGoesToTheFirstAndPreviousStopsAtIt) {
    open();
    form->showDisplay();
    frame->workingTable().last();
    key(Qt::Key_Right);
    EXPECT_EQ(row(), 1);
    key(Qt::Key_Left);
    EXPECT_EQ(row(), 1);
}

TEST_F(FullScreenWordFrameTest, RunningPlaybackStopsBeforeTheMoveAndTheMenuStartsAndStopsIt) {
    open();
    form->showDisplay();
    menu.findChild<QAction*>(QStringLiteral("FullScreen_Menu_AutoPlay"))->trigger();
    EXPECT_TRUE(state.autoPlaying);
    EXPECT_FALSE(menu.findChild<QAction*>(QStringLiteral("FullScreen_Menu_AutoPlay"))->isEnabled());
    key(Qt::Key_Right);
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(row(), 2);
    key(Qt::Key_Space);  // one play of the current word
    EXPECT_EQ(codesPlayed().back(), QStringLiteral("QELTD010102"));
    menu.findChild<QAction*>(QStringLiteral("FullScreen_Menu_AutoPlay"))->trigger();
    menu.findChild<QAction*>(QStringLiteral("FullScreen_Menu_Stop"))->trigger();
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(menu.findChild<QAction*>(QStringLiteral("FullScreen_Menu_AutoPlay"))->isEnabled());
}

TEST_F(FullScreenWordFrameTest, OutsideBrowseModeTheKeysLeaveTheFrameAlone) {
    open();
    form->showDisplay();
    click("sSpeedButton2");  // follow-reading: the browse page is not shown
    clock.advance(WordLearningFrame::kLoadDelayMs);
    plays.clear();
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(row(), 1);
}

}  // namespace
}  // namespace yx::test
