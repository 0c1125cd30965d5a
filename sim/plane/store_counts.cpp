/*
 * Clamps each store count to the range from zero to its number of points: 12 rockets on 10 rails
 * count as 10, and -1 as 0.
 */
#include "sim/plane/store_counts.h"

#include <algorithm>
#include <iterator>

#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kDropTanks = 2;

int32_t Held(int32_t count, size_t points) { return std::clamp(count, 0, int32_t(points)); }

}  // namespace

StoreCounts CheckedStoreCounts(const CPlaneObject& p) {
  return {Held(p.nRockets, std::size(p.vRocketRails)), Held(p.nBombs, std::size(p.vBombPoints)),
          Held(p.nNapalm, std::size(p.vNapalmPoints)), Held(p.nDropTanks, kDropTanks)};
}
