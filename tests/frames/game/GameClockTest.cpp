// The game's clock, its pauses and its lines over time: everything here runs on the manual clock.

#include <QApplication>

#include <functional>

#include "WordMatchingFixture.h"

namespace yx::test {
namespace {

namespace WordGame = settings::WordGame;

using GameClockTest = WordMatchingTest;

// Before the first pick the clock does not run at all, so a full minute changes nothing. The
// gauge's maximum and value are GameTime, and its text is the share left in percent.
TEST_F(GameClockTest, ClockStartsAtTheFirstPick) {
    config.write(WordGame::GameTime, 10);
    open();
    EXPECT_EQ(gauge()->maximum(), 10);
    EXPECT_EQ(gauge()->value(), 10);
    EXPECT_EQ(gauge()->text(), QStringLiteral("100%"));
    clock.advance(60000);
    EXPECT_EQ(frame->secondsLeft(), 10);
    EXPECT_EQ(boxes(), 0);
    frame->pickCell(9);  // a meaning counts as well
    // A second is taken off only at each full 1000 ms: 999 ms leaves 10, the next ms gives 9, and
    // 9 of 10 shows as 90%.
    clock.advance(999);
    EXPECT_EQ(frame->secondsLeft(), 10);
    clock.advance(1);
    EXPECT_EQ(frame->secondsLeft(), 9);
    EXPECT_EQ(gauge()->value(), 9);
    EXPECT_EQ(gauge()->text(), QStringLiteral("90%"));
}

TEST_F(GameClockTest, TimeUpWarnsAndReloadsInANewOrder) {
    config.write(WordGame::GameTime, 3);
    config.write(WordGame::RandomOrder, true);
    open();
    const std::vector<QString> before = texts(1, 7);
    joinWord(1);
    // Three seconds count down to 0; the tick after that is the end.
    clock.advance(3000);
    // At 0 the game is not over yet; that takes one more tick.
    EXPECT_EQ(frame->secondsLeft(), 0);
    EXPECT_EQ(boxes(), 0);
    clock.advance(1000);
    // The time-up tick plays WRONG.wav and shows one warning box, and the gauge is filled again to
    // the full 3.
    EXPECT_EQ(playing(SoundPlay::EffectPlayer), QStringLiteral("WRONG.wav"));
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("提示"));
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("到时间了，要加油哦！确定后将会重新开始。"));
    EXPECT_EQ(gauge()->value(), 3);
    // Two ms, as in open(), let the reload load the lesson and deal.
    clock.advance(2);
    // The lesson from the beginning: all sixteen again, none joined, the clock waiting for a pick.
    EXPECT_EQ(frame->pairsDealt(), 7);
    // Nine of the sixteen words still wait after a deal of seven.
    EXPECT_EQ(frame->words().recordCount(), 9);
    EXPECT_EQ(frame->pairsJoined(), 0);
    EXPECT_FALSE(frame->countdownTimer().isActive());
    EXPECT_NE(texts(1, 7), before);
    // The new deal's clock waits for a pick, so no second time up comes.
    clock.advance(10000);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(GameClockTest, DealCompletedWithOneSecondLeftGetsNoTimeUp) {
    config.write(WordGame::GameTime, 5);
    open();
    // This pick starts the clock; after 4000 ms one second of the five is left.
    frame->pickCell(1);
    clock.advance(4000);
    EXPECT_EQ(frame->secondsLeft(), 1);
    frame->pickCell(meaningCellOf(1));
    for (int n = 2; n <= 7; ++n)
        joinWord(n);
    // Completing the deal stops the clock before its next tick, so the last second never runs out.
    EXPECT_FALSE(frame->countdownTimer().isActive());
    clock.advance(WordMatchingFrame::kDealPauseMs + 2);
    EXPECT_EQ(boxes(), 0);
    // The next deal has the full time, and its clock waits for its own first pick.
    EXPECT_EQ(frame->pairsJoined(), 0);
    // The next deal starts with the full five seconds, and its clock stays still through 20 s
    // until its first pick.
    EXPECT_EQ(frame->secondsLeft(), 5);
    EXPECT_EQ(gauge()->value(), 5);
    clock.advance(20000);
    EXPECT_EQ(boxes(), 0);
    frame->pickCell(1);
    clock.advance(5000);
    // Five seconds after that pick the time reaches 0 but has not yet run out.
    EXPECT_EQ(frame->secondsLeft(), 0);
}

// With a lesson of three words, one deal is the whole lesson. The time reaches 0 and the deal is
// then completed before the next tick, so the only box is the win's information box.
TEST_F(GameClockTest, LastDealCompletedWithOneSecondLeftWinsWithoutTimeUp) {
    config.write(WordGame::kLesson.lesson, kThree);
    config.write(WordGame::GameTime, 2);
    open();
    frame->pickCell(1);
    clock.advance(2000);
    EXPECT_EQ(frame->secondsLeft(), 0);
    frame->pickCell(meaningCellOf(1));
    joinAll();
    clock.advance(WordMatchingFrame::kWinPauseMs + 5000);
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Information);
}

TEST_F(GameClockTest, UntimedNeverRunsOut) {
    config.write(WordGame::GameTime, 4);
    open();
    frame->pickCell(1);
    clock.advance(2000);
    EXPECT_EQ(gauge()->value(), 2);
    // Ticking the box disables it for this load and refills the gauge, which then stays full for
    // ten minutes with no box.
    untimedBox()->click();
    EXPECT_FALSE(untimedBox()->isEnabled());
    EXPECT_EQ(gauge()->value(), 4);
    clock.advance(600000);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(gauge()->value(), 4);
    // A new load lets it be unticked again; it stays ticked.
    frame->reloadLesson();
    clock.advance(2);
    // After a reload the box can be changed again, and its tick is kept.
    EXPECT_TRUE(untimedBox()->isEnabled());
    EXPECT_TRUE(untimedBox()->isChecked());
    frame->pickCell(1);
    clock.advance(600000);
    EXPECT_EQ(boxes(), 0);
    untimedBox()->click();  // unticked: the time runs again
    // Unticked with GameTime 4, four ticks bring the time to 0 and the fifth is time up, all
    // within 5000 ms.
    clock.advance(5000);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(GameClockTest, GameTimeBelowOneCountsAsSixty) {
    // Zero and negative values both fall back to 60 for the game time, the gauge and the seconds
    // left.
    for (int stored : {0, -5}) {
        config.write(WordGame::GameTime, stored);
        // The frame was cleaned up at the end of the last round; clearing the pointer keeps the
        // fixture's destructor from cleaning it up again.
        frame = nullptr;
        open();
        EXPECT_EQ(frame->gameTime(), 60) << stored;
        EXPECT_EQ(gauge()->maximum(), 60) << stored;
        EXPECT_EQ(frame->secondsLeft(), 60) << stored;
        frame->cleanUp();
    }
    frame = nullptr;
}

// The lesson changes 1000 ms into the pause after a completed deal. The old lesson's next deal
// must not replace the new lesson's first, which deals all three words in stored order.
TEST_F(GameClockTest, ReloadDuringTheDealPauseKeepsTheNewLessonsFirstDeal) {
    open();
    joinAll();
    clock.advance(1000);
    frame->takeLessonChoice(kGameUnit, kThree, config);
    frame->reloadLesson();
    clock.advance(5000);
    EXPECT_EQ(frame->pairsDealt(), 3);
    EXPECT_EQ(texts(1, 3), (std::vector<QString>{QStringLiteral("本 『ほん』"), QStringLiteral("ペン"),
                                                 QStringLiteral("紙 『かみ』")}));
    EXPECT_EQ(boxes(), 0);
}

// Reloading during the pause after the last deal cancels the win: no box appears, and the
// sixteen-word lesson starts with its first word.
TEST_F(GameClockTest, ReloadDuringTheWinPauseShowsNoWinBox) {
    config.write(WordGame::kLesson.lesson, kThree);
    open();
    joinAll();
    clock.advance(1000);
    frame->takeLessonChoice(kGameUnit, kSixteen, config);
    frame->reloadLesson();
    clock.advance(5000);
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(frame->pairsDealt(), 7);
    EXPECT_EQ(cell(1)->text(), sixteenWords()[0].display());
}

// Walks the whole game, checking after each step the phase and whether the countdown runs. The
// clock runs only while playing, never in a pause, before a pick or while loading.
TEST_F(GameClockTest, PhasesFollowTheGame) {
    using Phase = WordMatchingFrame::Phase;
    config.write(WordGame::GameTime, 3);
    open();
    struct Step {
        const char* what;
        std::function<void()> act;
        Phase phase;
        bool clockRuns;
    };
    // Sixteen words: deals of seven, seven and two, then the win; then a reload and a deal left to time out.
    const std::vector<Step> steps = {
        {"dealt", [] {}, Phase::Ready, false},
        {"time passes before a pick", [this] { clock.advance(5000); }, Phase::Ready, false},
        {"first pair joined", [this] { joinWord(1); }, Phase::Playing, true},
        {"deal joined", [this] { joinAll(); }, Phase::DealPause, false},
        {"pause not over", [this] { clock.advance(WordMatchingFrame::kDealPauseMs - 1); }, Phase::DealPause,
         false},
        {"pause over", [this] { clock.advance(1); }, Phase::Ready, false},
        {"second deal joined", [this] { joinAll(); }, Phase::DealPause, false},
        {"last deal", [this] { clock.advance(WordMatchingFrame::kDealPauseMs); }, Phase::Ready, false},
        {"last deal joined", [this] { joinAll(); }, Phase::WinPause, false},
        {"win pause not over", [this] { clock.advance(WordMatchingFrame::kWinPauseMs - 1); }, Phase::WinPause,
         false},
        {"won", [this] { clock.advance(1); }, Phase::Won, false},
        {"reload", [this] { frame->reloadLesson(); }, Phase::Loading, false},
        {"loaded and dealt", [this] { clock.advance(0); }, Phase::Ready, false},
        {"a meaning picked", [this] { frame->pickCell(9); }, Phase::Playing, true},
        {"time up: loaded and dealt again", [this] { clock.advance(4000); }, Phase::Ready, false},
    };
    // SCOPED_TRACE names the failing step in the test output.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(frame->phase(), step.phase);
        EXPECT_EQ(frame->countdownTimer().isActive(), step.clockRuns);
    }
    // Only the win and the final time up showed a box.
    EXPECT_EQ(boxes(), 2);  // the win and the time up
    EXPECT_EQ(frame->pairsJoined(), 0);
    // cleanUp returns the frame to Idle with the clock stopped; the pointer is then cleared so the
    // fixture does not clean up again.
    frame->cleanUp();
    EXPECT_EQ(frame->phase(), Phase::Idle);
    EXPECT_FALSE(frame->countdownTimer().isActive());
    frame = nullptr;
}

// A tolerance of 1.5 px allows for layout rounding when cell 7 is checked against 21/25 of cell
// 1's height. The line overlay takes about 24% of the board's width.
TEST_F(GameClockTest, RowsTakeTheirShareOfTheColumn) {
    open();
    const int full = cell(1)->height();
    EXPECT_NEAR(cell(7)->height(), full * 21.0 / 25.0, 1.5);
    EXPECT_EQ(cell(8)->height(), full);
    EXPECT_NEAR(frame->board().lines()->width(), frame->board().width() * 0.24, 2);
}

// The colour of the drawing's pixel at (x, y).
QColor pixelAt(const QImage& image, int x, qreal y) {
    // The row is the nearest whole one: y = 12.4 reads row 12, y = 12.6 reads row 13.
    return image.pixelColor(x, qRound(y));
}

TEST_F(GameClockTest, ResizeRedrawsTheLinesWithoutCompletingAgain) {
    open();
    LineOverlay* lines = frame->board().lines();
    joinWord(2);
    joinWord(5);
    // The right-hand cell of the first join, which is cell 2's meaning.
    const int right2 = frame->joins()[0].second;
    QImage drawing = lines->drawing();
    EXPECT_EQ(drawing.size(), lines->size());
    const qreal left = lines->centreOf(cell(2));
    const qreal right = lines->centreOf(cell(right2));
    // centreOf is the cell's vertical middle in the overlay's coordinates, matched within 1 px.
    EXPECT_NEAR(
        left, cell(2)->mapTo(frame, QPoint(0, cell(2)->height() / 2)).y() - lines->mapTo(frame, QPoint()).y(),
        1.0);
    EXPECT_TRUE(lineAt(drawing, 0, left));
    EXPECT_TRUE(lineAt(drawing, drawing.width() - 1, right));
    // Away from the lines, 12 px below one and at the top middle, the drawing is white.
    EXPECT_EQ(pixelAt(drawing, 0, left + 12), QColor(Qt::white));
    EXPECT_EQ(pixelAt(drawing, drawing.width() / 2, 2), QColor(Qt::white));

    host->resize(1000, 800);
    frame->setGeometry(0, 0, 1000, 800);
    QApplication::sendPostedEvents();
    drawing = lines->drawing();
    const qreal newLeft = lines->centreOf(cell(2));
    // After the resize the cell's centre lies more than 10 px lower. Its old height is now white,
    // so the lines were drawn anew rather than drawn over the old picture.
    EXPECT_GT(newLeft, left + 10);
    EXPECT_EQ(drawing.size(), lines->size());
    EXPECT_TRUE(lineAt(drawing, 0, newLeft));
    EXPECT_TRUE(lineAt(drawing, drawing.width() - 1, lines->centreOf(cell(right2))));
    EXPECT_EQ(pixelAt(drawing, 0, left), QColor(Qt::white));
    // What the screen shows is the same drawing.
    EXPECT_EQ(lines->grab().toImage().convertToFormat(QImage::Format_RGB32), drawing);

    // A completed deal: resizing during the pause neither replays "pass.wav" nor puts the next deal off.
    joinAll();
    EXPECT_EQ(playing(SoundPlay::ClipPlayer), QStringLiteral("pass.wav"));
    // After 1000 ms the 360 ms pass.wav has ended.
    clock.advance(1000);
    EXPECT_EQ(playing(SoundPlay::ClipPlayer), QString());
    host->resize(900, 700);
    frame->setGeometry(0, 0, 900, 700);
    QApplication::sendPostedEvents();
    EXPECT_EQ(playing(SoundPlay::ClipPlayer), QString());
    // This brings the time since the deal was completed to one ms past the pause, so the next deal
    // comes on time. In stored order its first cell shows the eighth word.
    clock.advance(WordMatchingFrame::kDealPauseMs - 1000 + 1);
    EXPECT_EQ(frame->pairsJoined(), 0);
    EXPECT_EQ(cell(1)->text(), sixteenWords()[7].display());
}

}  // namespace
}  // namespace yx::test
