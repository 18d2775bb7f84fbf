#pragma once
// FsrsScheduler: the FSRS-6 memory model with its 21 default weights, in whole days and without fuzz. It
// turns a card's memory state (stability in days, difficulty 1–10) and the days since its last answer into
// the state and interval after an answer graded 1 (again) to 4 (easy). The intervals of the four grades of
// one answer always differ by at least a day: again < hard < good < easy.

#include <array>

namespace yx {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// A card's memory. A new card has neither stability nor difficulty (both 0).
struct MemoryState {
    double stability = 0.0;
    double difficulty = 0.0;

    bool isNew() const { return stability == 0.0 && difficulty == 0.0; }
};

struct Schedule {
    MemoryState memory;
    int intervalDays = 0;
};

class FsrsScheduler {
public:
    static constexpr int kWeightCount = 21;
    static const std::array<double, kWeightCount> kDefaultWeights;
    static constexpr int kMaximumIntervalDays = 36500;

    // `requestRetention` is the chance of recall the intervals aim at, in (0, 1].
    explicit FsrsScheduler(double requestRetention = 0.9);

    // The state and interval after answering `grade`, `elapsedDays` after the previous answer (ignored for a
    // new card).
    Schedule next(const MemoryState& memory, int elapsedDays, Grade grade) const;
    // The chance of recall `elapsedDays` after an answer that left `stability`.
    double retrievability(double elapsedDays, double stability) const;

private:
    MemoryState nextMemory(const MemoryState& memory, int elapsedDays, Grade grade) const;
    double initialDifficulty(int grade) const;
    double nextDifficulty(double difficulty, int grade) const;
    int intervalFor(double stability) const;

    const std::array<double, kWeightCount>& w_ = kDefaultWeights;
    double decay_;
    double factor_;
    double intervalModifier_;
};

}  // namespace yx
