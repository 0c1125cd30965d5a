/*
 * Steps one shared 32-bit state, wrapping modulo 2^32; seed 1 draws 41 first.
 */
#include "platform/random.h"

namespace platform {
namespace {

uint32_t randState = 1;

}  // namespace

int Rand() {
  randState = randState * 214013u + 2531011u;
  return static_cast<int>((randState >> 16) & kRandMax);
}

void SeedRand(uint32_t seed) { randState = seed; }

}  // namespace platform
