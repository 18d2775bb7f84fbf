#pragma once
// PageTimers: the timers of a frame or page gathered in one group, so that every mode entry, reload and
// clean-up stops them all in one step and no pending pause or reveal acts on the round that follows. The
// timers stay owned by the page; the group only refers to them and must not outlive them.

#include <initializer_list>
#include <vector>

namespace yx {

class Timer;

class PageTimers {
public:
    PageTimers() = default;
    PageTimers(std::initializer_list<Timer*> timers);

    void add(Timer& timer);
    void stopAll();
    bool anyActive() const;

private:
    std::vector<Timer*> timers_;
};

}  // namespace yx
