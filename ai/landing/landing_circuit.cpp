// The circuit: the 180-degree break turn to the left (sub-state 2), the
// downwind leg 2R left of the runway with gear and half flaps (3) and the
// base turn round the point one mile short of the field onto final (4).

#include <algorithm>
#include <cmath>

#include "ai/pilot/ai_pilot.h"
#include "ai/landing/landing_frame.h"
#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kDownwindSink = 200;        // ft below pattern height
constexpr float kReverseHeading = -0.9962f; // within 5 degrees of the reverse heading
constexpr float kDownwindCorrection = 200;  // ft
constexpr float kFlapRate = 0.001f;         // per call
constexpr float kDownwindFlaps = 0.5f;
constexpr float kFinalFixRange = 500;       // ft
constexpr float kVectorLead = 1000;         // ft

// The base-turn centre: a mile short of the landing point, R to the left of
// the centreline, at the landing point's height.
Vec3 BaseTurnCentre(const LandingFrame& f) { return Plus(Minus(f.P, Times(f.dH, kFeetPerMile)), Times(f.L, f.R)); }

}  // namespace

LandingAim BreakTurn(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  const Vec3& pos = plane.vPosition;
  const float across = std::min(std::fabs(Vec3Dot(f.toP, f.L)) / (2 * f.R), 1.0f);
  const Vec3 fromCentre = Minus(pos, pilot.vBreakCentre);
  const Vec3 h = Unit({fromCentre.x, fromCentre.y, 0});
  const Vec3 t{h.y, -h.x, 0};
  LandingAim aim;
  aim.A = Plus(pilot.vBreakCentre, Times(h, f.R - pilot.fTurnInset));
  aim.A.z = 2 * (f.zPat + kDownwindSink * across - plane.vVelocity.z) - pos.z;
  aim.V = pilot.fPatternSpeed;
  if (plane.bVectorMode) aim.A = Plus(aim.A, Times(t, 2 * Vec3Length(plane.vVelocity)));
  aim.vD = Times(t, aim.V);
  aim.N = t;
  aim.W = BankedLeftWing(t, aim.V, f.R);
  const Vec3 nose = Row(plane.mOrient, 0);
  if (Vec3Dot(Unit({nose.x, nose.y, 0}), f.dH) < kReverseHeading) pilot.nLandingStep = 3;
  return aim;
}

LandingAim Downwind(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  RequestGearDown(plane);
  if (plane.fFlaps < kDownwindFlaps) plane.fFlaps += kFlapRate;
  const Vec3& pos = plane.vPosition;
  const float w = Vec3Dot(Minus(pos, f.P), f.L);
  const float e = std::clamp(2 * f.R - w, -kDownwindCorrection, kDownwindCorrection);
  const Vec3 back = Times(f.dH, -1);
  LandingAim aim;
  if (plane.bVectorMode) {
    const Vec3 drift = Times(f.L, Vec3Dot(plane.vVelocity, f.L));
    aim.A = Minus(Plus(Plus(pos, Times(back, kVectorLead)), Times(f.L, e)), drift);
    aim.A.z = f.zPat + kDownwindSink - plane.vVelocity.z;
  } else {
    aim.A = Plus(pos, Times(f.L, e));
    aim.A.z = f.zPat + kDownwindSink;
  }
  aim.V = pilot.fPatternSpeed;
  aim.vD = Times(back, aim.V);
  aim.N = back;
  aim.W = LevelWing(back);
  if (Vec3Dot(Unit(Minus(pos, BaseTurnCentre(f))), f.dH) < 0) pilot.nLandingStep = 4;
  return aim;
}

LandingAim BaseTurn(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  const Vec3& pos = plane.vPosition;
  const Vec3 centre = BaseTurnCentre(f);
  const Vec3 r = Unit(Minus(pos, centre));
  const Vec3 t = Unit({r.y, -r.x, 0});
  LandingAim aim;
  const float lead = plane.bVectorMode ? kVectorLead : 50.0f;
  aim.A = Plus(Plus(centre, Times(r, f.R - pilot.fTurnInset)), Times(t, lead));
  const float zBase = f.zPat + kDownwindSink;
  const float zFix = std::max(f.P.z - kFeetPerMile * f.dN.z, zBase);
  const float b = std::clamp(Vec3Dot(f.Rt, r), 0.0f, 1.0f);
  aim.A.z = (1 - b) * zBase + b * zFix - plane.vVelocity.z;
  aim.V = pilot.fPatternSpeed;
  aim.vD = Times(t, aim.V);
  aim.N = t;
  aim.W = BankedLeftWing(t, aim.V, f.R);
  const Vec3 finalFix = Minus(f.P, Times(f.dN, kFeetPerMile));
  if (Vec3Length(Minus(finalFix, pos)) < kFinalFixRange) pilot.nLandingStep = 5;
  return aim;
}
