#pragma once
// The program's random generator and the load order of the working tables. One global 32-bit seed, used on
// the user-interface thread only: every draw first sets seed := seed × 134775813 + 1 (mod 2^32); Random(n)
// is then the upper 32 bits of the 64-bit product seed × n, a number from 0 to n − 1.

#include <cstdint>
#include <vector>

namespace yx {

class Clock;

std::uint32_t randSeed();
void setRandSeed(std::uint32_t seed);
// Seeds the generator with the low 32 bits of the clock's high-resolution counter.
void Randomize(const Clock& clock);
// A number from 0 to n − 1 (0 when n is 0).
std::uint32_t Random(std::uint32_t n);

// The load order of n rows: the numbers 1 … n. Shuffled: from the pool 1 … n, draw r := Random(n) (over n,
// not over the pool) until r is below the pool's size, then move the pool's entry r (from 0) to the end of
// the order; repeat until the pool is empty. Uses the current seed; callers call Randomize first.
std::vector<int> OrderList(int n, bool shuffled);

}  // namespace yx
