#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <vector>

#include "core/Clock.h"

namespace yx {
namespace {

// The program's clock on a real event loop. Each test runs the loop until its last expected event (with a
// generous guard against a timer that never fires) rather than sleeping.
class QtClockTest : public ::testing::Test {
protected:
    QtClockTest() {
        static int argc = 1;
        static char name[] = "core_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Runs the event loop until `quit` is called or the guard of 5 s runs out; false on the guard.
    bool runUntilQuit() {
        QTimer guard;
        guard.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        guard.start(5000);
        loop.exec();
        return !timedOut;
    }
    void quit() { loop.quit(); }

    QtClock clock;
    QEventLoop loop;
};

TEST_F(QtClockTest, SingleShotFiresOnceAndNotEarly) {
    std::vector<qint64> fired;
    Timer shot(clock, 40);
    shot.setCallback([&] { fired.push_back(clock.elapsedMs()); });
    Timer end(clock, 120);
    end.setCallback([&] { quit(); });
    const qint64 startedAt = clock.elapsedMs();
    shot.start();
    end.start();
    EXPECT_TRUE(shot.isActive());
    ASSERT_TRUE(runUntilQuit());
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0] - startedAt, 39);  // precise timers: never early (1 ms for the ms rounding)
    EXPECT_FALSE(shot.isActive());
}

TEST_F(QtClockTest, RepeatingTimerStoppedInItsOwnCallbackFiresNoMore) {
    int ticks = 0;
    Timer repeating(clock, 10, false);
    repeating.setCallback([&] {
        if (++ticks == 3)
            repeating.stop();
    });
    Timer end(clock, 150);
    end.setCallback([&] { quit(); });
    repeating.start();
    end.start();
    ASSERT_TRUE(runUntilQuit());
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(repeating.isActive());
}

TEST_F(QtClockTest, StoppedRestartedAndDestroyedTimers) {
    std::vector<int> fired;
    Timer stopped(clock, 20), restarted(clock, 20);
    stopped.setCallback([&] { fired.push_back(1); });
    restarted.setCallback([&] { fired.push_back(2); });
    auto destroyed = std::make_unique<Timer>(clock, 20);
    destroyed->setCallback([&] { fired.push_back(3); });
    stopped.start();
    restarted.start();
    destroyed->start();
    stopped.stop();
    restarted.stop();
    restarted.start(30);
    destroyed.reset();
    Timer end(clock, 100);
    end.setCallback([&] { quit(); });
    end.start();
    ASSERT_TRUE(runUntilQuit());
    EXPECT_EQ(fired, (std::vector<int>{2}));
}

TEST_F(QtClockTest, ImmediateTimerFiresFromTheEventLoopNotInsideStart) {
    int fired = 0;
    Timer soon(clock, 1);
    soon.setCallback([&] {
        ++fired;
        quit();
    });
    soon.start();
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(runUntilQuit());
    EXPECT_EQ(fired, 1);
}

TEST_F(QtClockTest, CountersMoveWithTime) {
    const qint64 elapsed0 = clock.elapsedMs();
    const std::uint32_t tick0 = clock.tickCount();
    const std::uint64_t high0 = clock.highResolutionCounter();
    Timer wait(clock, 50);
    wait.setCallback([&] { quit(); });
    wait.start();
    ASSERT_TRUE(runUntilQuit());
    const qint64 elapsed = clock.elapsedMs() - elapsed0;
    EXPECT_GE(elapsed, 49);
    // Both millisecond counters read the same monotonic time.
    EXPECT_NEAR(static_cast<double>(clock.tickCount() - tick0), static_cast<double>(elapsed), 2.0);
    EXPECT_GT(clock.highResolutionCounter(), high0 + 49'000'000u);
}

}  // namespace
}  // namespace yx
