#include "core/Clock.h"

#include "core/Error.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QTimer>
#include <unordered_map>

namespace yx {

void Clock::fire(Timer* timer) {
    timer->fired();
}

Timer::Timer(Clock& clock, int intervalMs, bool singleShot)
    : clock_(clock), interval_(intervalMs), singleShot_(singleShot) {}

Timer::~Timer() {
    active_ = false;
    clock_.disarm(this);
}

void Timer::start() {
    active_ = true;
    clock_.arm(this, interval_);
}

void Timer::start(int ms) {
    interval_ = ms;
    start();
}

void Timer::stop() {
    if (!active_)
        return;
    active_ = false;
    clock_.disarm(this);
}

void Timer::fired() {
    if (singleShot_) {
        active_ = false;
    } else {
        clock_.arm(this, interval_);
    }
    if (callback_)
        guarded(callback_);
}

// ---------------------------------------------------------------------------------------------------------

struct QtClock::Impl {
    QElapsedTimer elapsed;
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> timers;
};

QtClock::QtClock() : impl_(std::make_unique<Impl>()) {
    impl_->elapsed.start();
}

QtClock::~QtClock() = default;

qint64 QtClock::elapsedMs() const {
    return impl_->elapsed.elapsed();
}

std::uint32_t QtClock::tickCount() const {
    // The monotonic clock in milliseconds, truncated to 32 bits as the system tick count is.
    QElapsedTimer now;
    now.start();
    return static_cast<std::uint32_t>(now.msecsSinceReference());
}

std::uint64_t QtClock::highResolutionCounter() const {
    QElapsedTimer now;
    now.start();
    return static_cast<std::uint64_t>(now.msecsSinceReference()) * 1000000u +
           static_cast<std::uint64_t>(impl_->elapsed.nsecsElapsed() % 1000000);
}

void QtClock::arm(Timer* timer, int ms) {
    auto& qt = impl_->timers[timer];
    if (!qt) {
        qt = std::make_unique<QTimer>();
        qt->setSingleShot(true);
        // Coarse timers may fire up to 5 % early, which would cut the tail of a clip before its pause.
        qt->setTimerType(Qt::PreciseTimer);
        // A repeating timer re-arms itself inside fire(); a single-shot one stays idle until started again.
        QObject::connect(qt.get(), &QTimer::timeout, [timer] { fire(timer); });
    }
    qt->start(ms <= 1 ? 0 : ms);
}

void QtClock::disarm(Timer* timer) {
    auto it = impl_->timers.find(timer);
    if (it == impl_->timers.end())
        return;
    it->second->stop();
    // The QTimer may be the sender of the signal being handled right now: delete it later.
    it->second.release()->deleteLater();
    impl_->timers.erase(it);
}

// ---------------------------------------------------------------------------------------------------------

void ManualClock::arm(Timer* timer, int ms) {
    disarm(timer);
    qint64 delay = ms <= 1 ? 0 : ms;
    if (timer == firing_)
        delay = std::max<qint64>(delay, 1);
    armed_.emplace(Key{now_ + delay, seq_++}, timer);
}

void ManualClock::disarm(Timer* timer) {
    for (auto it = armed_.begin(); it != armed_.end(); ++it) {
        if (it->second == timer) {
            armed_.erase(it);
            return;
        }
    }
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    while (!armed_.empty() && armed_.begin()->first.due <= target) {
        auto first = armed_.begin();
        Timer* timer = first->second;
        now_ = std::max(now_, first->first.due);
        armed_.erase(first);
        const Timer* outer = firing_;
        firing_ = timer;
        fire(timer);
        firing_ = outer;
    }
    now_ = target;
}

}  // namespace yx
