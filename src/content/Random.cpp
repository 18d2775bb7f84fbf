/*
 * Keeps the generator state in one file-local seed: randSeed and setRandSeed read and replace it,
 * Randomize sets it from the clock, and Random advances it. OrderList draws through Random, so its
 * shuffle depends on the seed at the call.
 */
#include "content/Random.h"

#include "core/Clock.h"

#include <algorithm>

namespace yx {
namespace {

std::uint32_t gSeed = 0;

}  // namespace

std::uint32_t randSeed() {
    return gSeed;
}

void setRandSeed(std::uint32_t seed) {
    gSeed = seed;
}

void Randomize(const Clock& clock) {
    gSeed = static_cast<std::uint32_t>(clock.highResolutionCounter());
}

std::uint32_t Random(std::uint32_t n) {
    gSeed = gSeed * 134775813u + 1u;
    // The 64-bit product keeps the result below n. For example, an updated seed of 2^31 with n =
    // 10 gives (2^31 × 10) >> 32 = 5.
    return static_cast<std::uint32_t>((std::uint64_t{gSeed} * n) >> 32);
}

std::vector<int> OrderList(int n, bool shuffled) {
    std::vector<int> pool;
    pool.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i)
        pool.push_back(i);
    if (!shuffled)
        return pool;
    std::vector<int> order;
    order.reserve(pool.size());
    while (!pool.empty()) {
        const std::uint32_t r = Random(static_cast<std::uint32_t>(n));
        if (r >= pool.size())
            continue;
        order.push_back(pool[r]);
        pool.erase(pool.begin() + r);
    }
    return order;
}

}  // namespace yx
