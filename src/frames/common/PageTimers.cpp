/*
 * Holds non-owning Timer pointers, given at construction or by add. stopAll stops each one, and
 * anyActive reports whether any is still running; an empty group is never active.
 */
#include "frames/common/PageTimers.h"

#include <algorithm>

#include "core/Clock.h"

namespace yx {

PageTimers::PageTimers(std::initializer_list<Timer*> timers) : timers_(timers) {}

void PageTimers::add(Timer& timer) {
    timers_.push_back(&timer);
}

void PageTimers::stopAll() {
    for (Timer* timer : timers_)
        timer->stop();
}

bool PageTimers::anyActive() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const Timer* timer) { return timer->isActive(); });
}

}  // namespace yx
