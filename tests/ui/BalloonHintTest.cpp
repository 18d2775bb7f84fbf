/*
 * Drives a BalloonHint on a ManualClock, so its hide timer fires only when a test advances that
 * clock. The tests cover the title and text, hiding when the time is up or on request, restarting
 * the time when the hint is shown again, and, for each of the four arrow positions, where the
 * balloon sits and how its window is shaped. The last test checks that the hint turns round near
 * the screen's corner.
 */
#include <gtest/gtest.h>

#include "UiTestApp.h"
#include "core/Clock.h"
#include "ui/BalloonHint.h"

namespace yx {
namespace {

using Position = BalloonHint::Position;

// Each test gets a fresh hint bound to its own ManualClock. The hint is therefore hidden only by
// hideHint or by the test advancing the clock.
class BalloonHintTest : public ::testing::Test {
protected:
    QApplication& app = test::uiApplication();
    ManualClock clock;
    BalloonHint hint{clock};
    const QPoint middle{400, 300};  // well inside the offscreen screen
};

TEST_F(BalloonHintTest, ShowsTitleAndTextThenHidesWhenItsTimeIsUp) {
    hint.showHint(middle, QStringLiteral("点击这里返回首页"), QStringLiteral("提示："), 5000);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.title(), QStringLiteral("提示："));
    EXPECT_EQ(hint.text(), QStringLiteral("点击这里返回首页"));
    // The hint is still visible 1 ms before its 5000 ms are up and hidden at exactly 5000.
    clock.advance(4999);
    EXPECT_TRUE(hint.isVisible());
    clock.advance(1);
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(BalloonHintTest, ShowingAgainRestartsItsTime) {
    hint.showHint(middle, QStringLiteral("一"), QStringLiteral("提示："), 1000);
    clock.advance(800);
    // The second showHint at 800 ms restarts the count, so the hint outlives the first deadline
    // (1000) and hides only at 800 + 1000 = 1800.
    hint.showHint(middle, QStringLiteral("二"), QStringLiteral("提示："), 1000);
    clock.advance(800);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), QStringLiteral("二"));
    clock.advance(200);
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(BalloonHintTest, HideHintTakesItDownAndDisarmsItsTimer) {
    hint.showHint(middle, QStringLiteral("文字"), QStringLiteral("提示："), 1000);
    hint.hideHint();
    EXPECT_FALSE(hint.isVisible());
    // hideHint must also cancel the pending hide timer, leaving the clock with nothing queued.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(BalloonHintTest, ArrowPointIsAtTheBalloonsEdgeOnTheSideOfItsPosition) {
    struct Case {
        Position position;
        bool above;
        bool toTheRight;
    };
    for (const Case c : {Case{Position::UpRight, true, true}, Case{Position::UpLeft, true, false},
                         Case{Position::DownRight, false, true}, Case{Position::DownLeft, false, false}}) {
        hint.showHint(middle, QStringLiteral("一行提示文字"), QStringLiteral("提示："), 1000, c.position);
        const QRect g = hint.geometry();
        EXPECT_EQ(hint.position(), c.position);
        // For Up positions the balloon lies above the point, so its last row (bottom() + 1 in
        // QRect terms) meets the point's y. For Down positions its top row does.
        EXPECT_EQ(c.above ? g.bottom() + 1 : g.top(), middle.y());
        EXPECT_TRUE(g.left() < middle.x() && middle.x() < g.right());
        // UpRight and DownRight put the point nearer the left edge, so the body extends to its
        // right.
        EXPECT_EQ(c.toTheRight, middle.x() - g.left() < g.right() - middle.x());
    }
}

TEST_F(BalloonHintTest, WindowIsShapedToTheBalloonWithItsArrow) {
    for (const Position position :
         {Position::UpRight, Position::UpLeft, Position::DownRight, Position::DownLeft}) {
        hint.showHint(middle, QStringLiteral("一行提示文字"), QStringLiteral("提示："), 1000, position);
        const QRegion shape = hint.mask();
        const int w = hint.width();
        const int h = hint.height();
        const bool up = position == Position::UpRight || position == Position::UpLeft;
        const int arrowRow = up ? h - 1 : 0;
        const int farRow = up ? 0 : h - 1;
        // The point in widget coordinates is middle − pos(). For Up positions the arrow's tip is
        // the bottom row, one pixel above that point.
        EXPECT_TRUE(shape.contains(middle - hint.pos() - QPoint(0, up ? 1 : 0)));  // the arrow's point
        EXPECT_TRUE(shape.contains(QPoint(w / 2, h / 2)));                         // the body
        // Beside the arrow and in the rounded corners the screen shows through.
        EXPECT_FALSE(shape.contains(QPoint(1, arrowRow)));
        // Pixels near both ends of the arrow's row and the two far corners must fall outside the
        // mask, where the shape cuts the corners away.
        EXPECT_FALSE(shape.contains(QPoint(w - 2, arrowRow)));
        EXPECT_FALSE(shape.contains(QPoint(0, farRow)));
        EXPECT_FALSE(shape.contains(QPoint(w - 1, farRow)));
    }
}

TEST_F(BalloonHintTest, TurnsRoundWhereItWouldLeaveTheScreen) {
    // At (20, 10), UpLeft would leave the screen upward and leftward, so the hint flips on both
    // axes to DownRight and stays within the screen.
    hint.showHint(QPoint(20, 10), QStringLiteral("屏幕左上角"), QStringLiteral("提示："), 1000,
                  Position::UpLeft);
    EXPECT_EQ(hint.position(), Position::DownRight);
    EXPECT_GE(hint.geometry().top(), 0);
    EXPECT_GE(hint.geometry().left(), 0);
}

}  // namespace
}  // namespace yx
