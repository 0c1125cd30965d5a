#pragma once
// The one rand() generator of the program: the linear congruential generator
// of the C runtime the game was written for (15-bit results), with a seed that
// tests can set, so every run with the same seed draws the same numbers.

#include <cstdint>

namespace platform {

constexpr int kRandMax = 0x7FFF;

int Rand();
void SeedRand(uint32_t seed);

}  // namespace platform
