/*
 * Tests ManualClock driving Timer objects. advance(ms) moves time forward and fires due timers in
 * order of due time, with ties broken by arming order; each callback sees elapsedMs equal to its
 * own due time. Timers armed inside callbacks fire within the same advance. A third constructor
 * argument of false makes a timer repeat. Timers of 0 or 1 ms fire on advance(0) and then at most
 * once per millisecond. Destroyed or stopped timers never fire, tickCount wraps at 32 bits, and
 * errors thrown from callbacks go to the installed ErrorHandler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QStringList>

#include "core/Clock.h"
#include "core/Error.h"

namespace yx {
namespace {

TEST(ManualClock, FiresDueTimersInOrderOfDueTimeThenArming) {
    ManualClock clock;
    std::vector<std::string> fired;
    // b and c are both due at 100, so they fire in the order they were started.
    Timer a(clock, 300), b(clock, 100), c(clock, 100);
    a.setCallback([&] { fired.push_back("a@" + std::to_string(clock.elapsedMs())); });
    b.setCallback([&] { fired.push_back("b@" + std::to_string(clock.elapsedMs())); });
    c.setCallback([&] { fired.push_back("c@" + std::to_string(clock.elapsedMs())); });
    a.start();
    b.start();
    c.start();
    clock.advance(99);
    EXPECT_TRUE(fired.empty());
    // The advance from 99 to 1099 fires b and c at 100 and a at 300, and time then ends at the
    // full 1099. A single-shot timer is inactive once it has fired.
    clock.advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"b@100", "c@100", "a@300"}));
    EXPECT_EQ(clock.elapsedMs(), 1099);
    EXPECT_FALSE(a.isActive());
}

TEST(ManualClock, TimerArmedByCallbackFiresWithinTheSameAdvance) {
    ManualClock clock;
    Timer first(clock, 200), second(clock, 0);
    qint64 secondAt = -1;
    // start(500) replaces second's interval of 0. Armed at 200, it is due at 700, inside the same
    // advance to 1000.
    first.setCallback([&] { second.start(500); });
    second.setCallback([&] { secondAt = clock.elapsedMs(); });
    first.start();
    clock.advance(1000);
    EXPECT_EQ(secondAt, 700);
}

TEST(ManualClock, StopAndRestartReplaceTheArming) {
    ManualClock clock;
    int count = 0;
    Timer t(clock, 100);
    t.setCallback([&] { ++count; });
    t.start();
    clock.advance(50);
    // Armed at 0 and restarted at 50, the timer is due at 150, so it has not fired at 110 but has
    // at 150.
    t.start();  // restarts the full interval
    clock.advance(60);
    EXPECT_EQ(count, 0);
    clock.advance(40);
    EXPECT_EQ(count, 1);
    t.start();
    // start then stop leaves nothing pending with the clock.
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(ManualClock, RepeatingTimerFiresEveryIntervalAndOneMsMeansIdle) {
    ManualClock clock;
    int ticks = 0, idle = 0;
    Timer repeating(clock, 100, false), soon(clock, 1);
    repeating.setCallback([&] { ++ticks; });
    soon.setCallback([&] { ++idle; });
    repeating.start();
    soon.start();
    // A 1 ms timer fires on advance(0). The repeating 100 ms timer then fires at 100, 200, … 1000:
    // ten ticks.
    clock.advance(0);
    EXPECT_EQ(idle, 1);
    clock.advance(1000);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(repeating.isActive());
}

// A timer of 0 or 1 ms that keeps re-arming itself fires once per millisecond, so an advance always ends.
TEST(ManualClock, SelfRearmingShortTimersFireOncePerMillisecond) {
    for (const int interval : {0, 1}) {
        ManualClock clock;
        int repeats = 0, restarts = 0;
        Timer repeating(clock, interval, false), restarting(clock, interval);
        repeating.setCallback([&] { ++repeats; });
        restarting.setCallback([&] {
            if (++restarts < 1000)
                restarting.start();
        });
        repeating.start();
        restarting.start();
        // Both timers fire once at time 0. The advance to 100 gives one more firing per
        // millisecond, 101 in all, and the restarting timer's limit of 1000 is never reached.
        clock.advance(0);
        EXPECT_EQ(repeats, 1) << interval;
        EXPECT_EQ(restarts, 1) << interval;
        clock.advance(100);
        EXPECT_EQ(repeats, 101) << interval;
        EXPECT_EQ(restarts, 101) << interval;
        EXPECT_EQ(clock.elapsedMs(), 100);
        EXPECT_TRUE(repeating.isActive());
    }
}

// Another timer of 0 ms armed by a callback is still due at once, within the same advance(0).
TEST(ManualClock, ChainOfImmediateTimersRunsWithinOneAdvance) {
    ManualClock clock;
    std::vector<int> order;
    Timer a(clock, 0), b(clock, 0), c(clock, 1);
    a.setCallback([&] {
        order.push_back(1);
        b.start();
    });
    b.setCallback([&] {
        order.push_back(2);
        c.start();
    });
    c.setCallback([&] { order.push_back(3); });
    a.start();
    clock.advance(0);
    // a, b and even the 1 ms c all fire within advance(0), and time stays at 0.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clock.elapsedMs(), 0);
}

TEST(ManualClock, DestroyedTimerNeverFires) {
    ManualClock clock;
    int count = 0;
    {
        Timer t(clock, 10);
        t.setCallback([&] { ++count; });
        t.start();
    }
    // The timer was destroyed while armed, so the clock drops it and no callback runs.
    clock.advance(100);
    EXPECT_EQ(count, 0);
}

TEST(ManualClock, TickCountWrapsAt32Bits) {
    ManualClock clock(0xFFFFFF00u);
    clock.advance(0x200);
    // 0xFFFFFF00 + 0x200 wraps to 0x100, and unsigned subtraction still gives the elapsed 0x200.
    EXPECT_EQ(clock.tickCount(), 0x100u);
    EXPECT_EQ(clock.tickCount() - 0xFFFFFF00u, 0x200u);
}

}  // namespace
}  // namespace yx

namespace yx {
namespace {

// An error raised by a timer's work ends that work only: it goes to the error handler and the timer keeps
// its rhythm. With no handler installed it reaches the caller as before.
TEST(TimerErrorTest, AnErrorGoesToTheHandlerAndTheTimerGoesOn) {
    ManualClock clock;
    Timer timer(clock, 100, false);
    int runs = 0;
    timer.setCallback([&runs] {
        ++runs;
        throw Error(QStringLiteral("无法写入 Config.ini"));
    });
    QStringList shown;
    const ErrorHandler previous = setErrorHandler([&shown](const QString& m) { shown << m; });
    timer.start();
    // Runs at 100, 200 and 300 each throw; the handler gets each message and the timer stays
    // armed.
    clock.advance(300);
    // Putting the earlier handler back before the last advance is what lets the fourth run's error
    // reach the caller, as the final check expects.
    setErrorHandler(previous);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(shown, QStringList(3, QStringLiteral("无法写入 Config.ini")));
    EXPECT_TRUE(timer.isActive());
    EXPECT_THROW(clock.advance(100), Error);
}

}  // namespace
}  // namespace yx
