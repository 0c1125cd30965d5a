/*
 * Turns a class's gear records into the plane's own array of moving parts, with angles made into
 * rotation rows by AxisTurn, and draws the plane's smoke point at random. The parts are shown only
 * after the whole array is filled.
 */
#include "core/units.h"
#include "flight/gear/gear_table.h"

#include <cmath>

#include "platform/random.h"
#include "sim/plane/moving_part.h"
#include "sim/plane/plane_object.h"

namespace {


void CopyRows(const float (&from)[3][3], float (&to)[3][3]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) to[i][j] = from[i][j];
  }
}

}  // namespace

void AxisTurn(int32_t axis, float degrees, float (&rows)[3][3]) {
  const float a = degrees * kDegreesToRadians;
  const float c = std::cos(a), s = std::sin(a);
  const float x[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
  const float y[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
  const float z[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  CopyRows(axis == 0 ? x : (axis == 1 ? y : z), rows);
}

void InitMovingParts(CPlaneObject& plane, const GearTable& table) {
  const int32_t count = int32_t(table.records.size());
  // A repeated call replaces the old array, so the pointer must be null or come from new[].
  delete[] plane.pMovingParts;
  plane.NumMovingParts = count;
  plane.pMovingParts = new MovingPart[count];
  plane.fGearTravelTime = table.travelTime;
  for (int32_t i = 0; i < count; ++i) {
    const GearRecord& r = table.records[i];
    MovingPart& m = plane.pMovingParts[i];
    m.nPart = r.part;
    m.fStart = r.start;
    m.fEnd = r.end;
    m.nSteps = 1;
    m.anAxis[0] = r.axis;
    // Degrees per second: a 90 degree swing over 0.05 to 0.20 of a 6 s travel takes 0.9 s, so 100.
    // The window must not be empty.
    m.afRate[0] = r.swing / ((r.end - r.start) * table.travelTime);
    AxisTurn(r.axis, r.up, m.mUp);
    AxisTurn(r.axis, r.down, m.mDown);
    m.bHideUp = r.hideUp;
    m.bHideDown = r.hideDown;
    m.bOtherUp = r.otherUp;
    m.bOtherDown = r.otherDown;
    m.bShown = 0;
    const Vec3& pivot = table.pivots[size_t(r.part)];
    m.vPivot[0] = pivot.x;
    m.vPivot[1] = pivot.y;
    m.vPivot[2] = pivot.z;
  }
  ShowGearParts(plane);
}

void PickEnginePoint(CPlaneObject& plane, std::span<const Vec3> candidates) {
  const int drawn = platform::Rand();
  // The mask picks evenly only for a power of two: with 4 candidates, a draw of 6 gives 6 & 3 = 2.
  plane.vSmokePoint = candidates[size_t(drawn) & (candidates.size() - 1)];
}
