// One step that stops every timer of a page.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "frames/common/PageTimers.h"

namespace yx {
namespace {

TEST(PageTimers, StopAllLeavesNothingToFire) {
    ManualClock clock;
    int fired = 0;
    Timer pause(clock, 3500);
    Timer reveal(clock, 500);
    Timer countdown(clock, 100, false);
    Timer other(clock, 200);  // a timer of another page
    for (Timer* timer : {&pause, &reveal, &countdown, &other}) {
        timer->setCallback([&fired] { ++fired; });
        timer->start();
    }
    PageTimers timers{&pause, &reveal};
    timers.add(countdown);
    EXPECT_TRUE(timers.anyActive());

    clock.advance(100);  // the countdown ticks once
    EXPECT_EQ(fired, 1);
    timers.stopAll();
    EXPECT_FALSE(timers.anyActive());
    clock.advance(10000);
    EXPECT_EQ(fired, 2);  // only the other page's timer
    EXPECT_FALSE(pause.isActive() || reveal.isActive() || countdown.isActive());

    timers.stopAll();  // stopping stopped timers does no harm
    reveal.start();    // the group's timers start again as before
    clock.advance(500);
    EXPECT_EQ(fired, 3);
}

TEST(PageTimers, AnEmptyGroupHasNothingToStop) {
    PageTimers timers;
    timers.stopAll();
    EXPECT_FALSE(timers.anyActive());
}

}  // namespace
}  // namespace yx
