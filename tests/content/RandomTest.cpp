/*
 * Pins down the shared random generator. A given seed always yields the same draws and the same
 * following seed. Randomize seeds from the low 32 bits of the clock's high-resolution counter.
 * OrderList(n, true) returns a shuffle of 1..n, and OrderList(n, false) returns 1..n in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "content/Random.h"
#include "core/Clock.h"

namespace yx {
namespace {

TEST(Random, LinearCongruentialDraws) {
    // The expected draws and seed hold only for this exact generator step; any change to the step
    // changes every value here.
    setRandSeed(0);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(Random(100));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 3, 86, 20, 27}));
    EXPECT_EQ(randSeed(), 1172187917u);

    setRandSeed(12345);
    draws.clear();
    for (int i = 0; i < 5; ++i)
        draws.push_back(Random(10));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{3, 2, 0, 5, 6}));
}

TEST(Random, RandomizeTakesLowBitsOfHighResolutionCounter) {
    ManualClock clock;
    clock.advance(5000);  // 5e9 ns: above 2^32
    Randomize(clock);
    // The counter no longer fits in 32 bits, so the seed must be its value cut down to the low
    // bits.
    EXPECT_EQ(randSeed(), static_cast<std::uint32_t>(clock.highResolutionCounter()));
}

TEST(OrderList, DrawsOverWholeSizeAndMovesEntries) {
    setRandSeed(2024);
    EXPECT_EQ(OrderList(10, true), (std::vector<int>{6, 3, 2, 9, 7, 5, 1, 4, 10, 8}));
    // The seed after the shuffle is pinned too, so the number of draws OrderList makes is part of
    // what is tested.
    EXPECT_EQ(randSeed(), 321929415u);
}

// Checks empty, single and larger sizes, and extreme seeds, by sorting the shuffle and comparing
// it with 1..n.
TEST(OrderList, IsAPermutationForEverySize) {
    for (int n : {0, 1, 10}) {
        for (std::uint32_t seed : {0u, 1u, 0xFFFFFFFFu, 987654321u}) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed);
            setRandSeed(seed);
            std::vector<int> order = OrderList(n, true);
            std::vector<int> expected(static_cast<size_t>(n));
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(OrderList(n, false), expected);
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, expected);
        }
    }
}

}  // namespace
}  // namespace yx
