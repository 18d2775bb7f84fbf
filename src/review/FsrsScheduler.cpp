/*
 * Computes FSRS memory states and intervals from the fixed weight table. The constructor derives
 * the curve's decay, factor and interval modifier once. next() runs nextMemory() for all four
 * grades and turns each stability into a whole-day interval. It then forces the intervals apart so
 * that a better grade never waits less than a worse one.
 */
#include "review/FsrsScheduler.h"

#include <algorithm>
#include <cmath>

namespace yx {

namespace {

// Stability after an answer stays within these bounds; the upper one equals kMaximumIntervalDays.
constexpr double kMinimumStability = 0.001;
constexpr double kMaximumStability = 36500.0;

// Rounds half up, as the published reference does, so negative halves go toward zero.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

// The model keeps its intermediate figures to 8 decimals.
double round8(double value) {
    return roundHalfUp(value * 1e8) / 1e8;
}

}  // namespace

const std::array<double, FsrsScheduler::kWeightCount> FsrsScheduler::kDefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// decay_ is the negated last weight, -0.1542. factor_ makes the curve reach 0.9 when the elapsed
// days equal stability: exp(ln 0.9 / -0.1542) - 1 ≈ 0.98035. For requestRetention 0.9 the modifier
// is (0.9^(1/decay) - 1) / factor_ = 1, so intervals equal stability. A higher retention such as
// 0.95 gives about 0.40 and so shorter intervals.
FsrsScheduler::FsrsScheduler(double requestRetention)
    : decay_(-kDefaultWeights[20]),
      factor_(round8(std::exp(std::log(0.9) / decay_) - 1.0)),
      intervalModifier_(round8((std::pow(requestRetention, 1.0 / decay_) - 1.0) / factor_)) {}

double FsrsScheduler::retrievability(double elapsedDays, double stability) const {
    return round8(std::pow(1.0 + factor_ * elapsedDays / stability, decay_));
}

// Grade 1 gives 6.4133 - 1 + 1 = 6.4133. Grade 4 gives 6.4133 - e^2.5002 + 1 ≈ -4.77, which
// nextMemory() clamps to 1.
double FsrsScheduler::initialDifficulty(int grade) const {
    return round8(w_[4] - std::exp((grade - 1) * w_[5]) + 1.0);
}

double FsrsScheduler::nextDifficulty(double difficulty, int grade) const {
    // Again raises difficulty by 2 × 3.0194, good leaves it and easy lowers it by 3.0194. The step
    // shrinks as difficulty nears 10, so d = 5 answered again becomes 5 + 6.0388 × 5 / 9 ≈ 8.3549,
    // before a small pull by w_[7] toward the easy-grade starting value.
    const double change = -w_[6] * (grade - 3);
    const double damped = difficulty + round8(change * (10.0 - difficulty) / 9.0);
    const double reverted = round8(w_[7] * initialDifficulty(4) + (1.0 - w_[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

MemoryState FsrsScheduler::nextMemory(const MemoryState& memory, int elapsedDays, Grade grade) const {
    const int g = static_cast<int>(grade);
    // A new card takes its first stability straight from weights 0–3 (again 0.212, good 2.3065),
    // and elapsed days play no part.
    if (memory.isNew()) {
        return {std::max(w_[g - 1], 0.1), std::clamp(initialDifficulty(g), 1.0, 10.0)};
    }
    const double s = memory.stability;
    const double d = memory.difficulty;
    const double r = retrievability(elapsedDays, s);
    double stability = 0.0;
    if (grade == Grade::Again) {
        const double afterLapse = round8(std::clamp(
            w_[11] * std::pow(d, -w_[12]) * (std::pow(s + 1.0, w_[13]) - 1.0) * std::exp((1.0 - r) * w_[14]),
            kMinimumStability, kMaximumStability));
        // After a lapse, stability never rises above what it was before the answer.
        stability = std::min(std::max(round8(s), kMinimumStability), afterLapse);
    } else {
        const double hardPenalty = grade == Grade::Hard ? w_[15] : 1.0;
        const double easyBonus = grade == Grade::Easy ? w_[16] : 1.0;
        // Growth falls as difficulty rises (the 11 - d term) and as stability rises. It rises the
        // less likely recall was, and at r = 1 it is 0, so stability stays. Hard scales it by
        // 0.6014 and easy by 1.8729.
        const double growth = std::exp(w_[8]) * (11.0 - d) * std::pow(s, -w_[9]) *
                              (std::exp((1.0 - r) * w_[10]) - 1.0) * hardPenalty * easyBonus;
        stability = round8(std::clamp(s * (1.0 + growth), kMinimumStability, kMaximumStability));
    }
    return {stability, nextDifficulty(d, g)};
}

// Rounds stability × modifier to whole days, at least 1: a stability of 0.212 rounds to 0 and is
// raised to 1.
int FsrsScheduler::intervalFor(double stability) const {
    const double days = roundHalfUp(stability * intervalModifier_);
    return static_cast<int>(std::min(std::max(1.0, days), static_cast<double>(kMaximumIntervalDays)));
}

Schedule FsrsScheduler::next(const MemoryState& memory, int elapsedDays, Grade grade) const {
    const int elapsed = memory.isNew() ? 0 : elapsedDays;
    std::array<MemoryState, 4> states;
    std::array<int, 4> intervals;
    for (int g = 1; g <= 4; ++g) {
        states[g - 1] = nextMemory(memory, elapsed, static_cast<Grade>(g));
        intervals[g - 1] = intervalFor(states[g - 1].stability);
    }
    // For a new card with modifier 1 the raw intervals are 1, 1, 2 and 8. Again takes the smaller
    // of again and hard (1); then hard becomes 2, good becomes 3, and easy keeps 8.
    intervals[0] = std::min(intervals[0], intervals[1]);
    for (int g = 1; g < 4; ++g) {
        intervals[g] = std::max(intervals[g], intervals[g - 1] + 1);
    }
    const int index = static_cast<int>(grade) - 1;
    return {states[index], intervals[index]};
}

}  // namespace yx
