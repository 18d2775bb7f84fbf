#pragma once
// Time as a service. Everything that waits in the program waits on a Clock: the running program uses
// QtClock (QTimer and QElapsedTimer on the GUI thread), tests use ManualClock, whose advance(ms) fires due
// timers in order, so a playback cycle of minutes runs in a test in milliseconds.
//
// Units: milliseconds throughout. An interval of 0 or 1 ms means "as soon as the event loop is idle".

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace yx {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds since the clock was made.
    virtual qint64 elapsedMs() const = 0;
    // A 32-bit millisecond tick counter that wraps like the system tick count; only differences of two
    // readings (as unsigned 32-bit arithmetic) carry meaning.
    virtual std::uint32_t tickCount() const = 0;
    // A high-resolution counter reading (nanoseconds); seeds the random generator.
    virtual std::uint64_t highResolutionCounter() const = 0;

protected:
    friend class Timer;
    // Arms `timer` to fire after `ms`; re-arming replaces the earlier arming.
    virtual void arm(Timer* timer, int ms) = 0;
    virtual void disarm(Timer* timer) = 0;
    static void fire(Timer* timer);
};

// A timer on a Clock. Single-shot by default (it stops itself before its callback runs); a repeating timer
// fires every interval until stopped. Destroying a timer disarms it.
class Timer {
public:
    explicit Timer(Clock& clock, int intervalMs = 1000, bool singleShot = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setInterval(int ms) { interval_ = ms; }
    int interval() const { return interval_; }
    void setSingleShot(bool singleShot) { singleShot_ = singleShot; }
    bool isSingleShot() const { return singleShot_; }
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    // (Re)starts the timer with its interval.
    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return active_; }

private:
    friend class Clock;
    void fired();

    Clock& clock_;
    int interval_;
    bool singleShot_;
    bool active_ = false;
    std::function<void()> callback_;
};

// The program's clock: QElapsedTimer for time, one QTimer per armed Timer.
class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;
    qint64 elapsedMs() const override;
    std::uint32_t tickCount() const override;
    std::uint64_t highResolutionCounter() const override;

protected:
    void arm(Timer* timer, int ms) override;
    void disarm(Timer* timer) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The tests' clock. Time moves only by advance(); due timers fire in order of due time, then of arming.
class ManualClock : public Clock {
public:
    // `startTick` is the first tickCount() reading, so tests can start just before a wrap of the counter.
    explicit ManualClock(std::uint32_t startTick = 0) : startTick_(startTick) {}
    qint64 elapsedMs() const override { return now_; }
    std::uint32_t tickCount() const override { return startTick_ + static_cast<std::uint32_t>(now_); }
    std::uint64_t highResolutionCounter() const override {
        return static_cast<std::uint64_t>(now_) * 1000000u;
    }

    // Moves time forward by `ms`, firing every timer that falls due on the way (including timers armed by
    // callbacks during the advance). advance(0) fires timers that are due now (intervals of 0 or 1 ms). A
    // timer re-armed while it fires (repeating, or restarted by its own callback) waits at least 1 ms, so a
    // repeating timer of 0 or 1 ms fires once per millisecond and every advance ends.
    void advance(qint64 ms);
    // Number of armed timers.
    int pendingTimers() const { return static_cast<int>(armed_.size()); }

protected:
    void arm(Timer* timer, int ms) override;
    void disarm(Timer* timer) override;

private:
    struct Key {
        qint64 due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    std::uint32_t startTick_;
    qint64 now_ = 0;
    std::uint64_t seq_ = 0;
    const Timer* firing_ = nullptr;  // the timer whose firing advance() is delivering
    std::map<Key, Timer*> armed_;
};

}  // namespace yx
