/*
 * Works out the pattern's axes, distances and heights in one place, so that the sub-states agree
 * on them, and supplies the wing directions and the gear request they share.
 */
#include "ai/landing/landing_frame.h"

#include "ai/pilot/ai_pilot.h"
#include "ai/steering/steering_math.h"
#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Unit;

LandingFrame MakeLandingFrame(const CAIPilot& pilot, const CPlaneObject& plane) {
  LandingFrame f;
  f.P = pilot.vLandingPoint;
  f.dH = Unit({pilot.vRunwayDir.x, pilot.vRunwayDir.y, 0});
  f.dN = Unit(pilot.vRunwayDir);
  f.L = {f.dH.y, -f.dH.x, 0};
  f.Rt = {-f.L.x, -f.L.y, 0};
  f.toP = Minus(f.P, plane.vPosition);
  f.dist = Vec3Length(f.toP);
  f.R = pilot.fPatternRadius;
  f.H = pilot.fPatternHeight;
  // z grows downward, so a height above the landing point is subtracted.
  f.zPat = f.P.z - f.H;
  f.n = pilot.nFlightPos;
  f.lat = EchelonOffset(f.n);
  return f;
}

Vec3 LevelWing(const Vec3& t) { return Unit({-t.y, t.x, 0}); }

Vec3 BankedLeftWing(const Vec3& t, float V, float R) {
  const float k = V * V / steering::SafeDivisor(R) / kGravity;  // V^2/R in g
  const Vec3 level = LevelWing(t);
  // Lowering z raises the right wing: k = 1 banks the wing 45 degrees to the left.
  return Unit({level.x, level.y, level.z - k});
}

void RequestGearDown(CPlaneObject& plane) {
  // Repeated calls leave a fully lowered gear alone.
  if (plane.fGear >= 1.0f) return;
  plane.bGearRequest = 1;
  plane.fGearDirection = 1.0f;
  plane.bGearMoving = 1;
}
