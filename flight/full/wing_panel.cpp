// One wing panel: lift along the normal to the span and the body velocity,
// drag against it, a deflected control surface and a mirrored stall.

#include <algorithm>
#include <cmath>

#include "flight/full/components.h"
#include "flight/full/full_math.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace full_math;
using plane_math::Plus;
using plane_math::Times;

namespace {

// Both stall limits are straight lines in the deflection: with the outer curve and delta 0.1 they
// are 1.508 and -0.708, against 1.36 and -0.84 at zero.
struct LiftCurve {
  float deflectionEffect, offset;
  float maxPerDelta, maxAt0, minPerDelta, minAt0;
};

constexpr LiftCurve kOuterCurve{0.119f, -0.02518f, 1.48f, 1.36f, 1.3178f, -0.84f};
constexpr LiftCurve kInnerCurve{0.199f, 0.0644f, 1.310641f, 1.275f, 0.802141f, -0.54f};

// Control deflection (radians) of the panel at its local dynamic pressure.
float Deflection(const WingPanel& panel, const CPlaneObject& p, float q) {
  const float command = panel.kind == PanelKind::Outer ? p.fRollCmd : p.fFlaps;
  float full = panel.fullDeflection;
  // Past 200 the travel shrinks as 1 / q, so at q = 400 half of it is left.
  if (panel.limitedAtSpeed && q > 200) full = full * 200 / q;
  float delta = command * full * kDegreesToRadians;
  if (panel.halfDownTravel && delta > 0) delta *= 0.5f;
  return delta;
}

// The stall mirrors a lift coefficient past either limit, once each.
float Stalled(float cl, const LiftCurve& curve, float delta) {
  const float clMax = curve.maxPerDelta * delta + curve.maxAt0;
  const float clMin = curve.minPerDelta * delta + curve.minAt0;
  // The second test sees the already mirrored value. On the outer curve without deflection, 1.5
  // becomes 2 * 1.36 - 1.5 = 1.22, while 4 becomes -1.28 and is then turned back to -0.40.
  if (cl > clMax) cl = 2 * clMax - cl;
  if (cl < clMin) cl = 2 * clMin - cl;
  return cl;
}

float ZeroLiftDrag(PanelDrag rule, float cl) {
  switch (rule) {
    case PanelDrag::Laminar:
      return cl > 0 && cl < 0.4f ? 0.003f : 0.005f;
    case PanelDrag::Straight:
      return 0.007f;
    case PanelDrag::Plain:
      break;
  }
  return 0.006f;
}

}  // namespace

ComponentOutput WingPanelForces(const WingPanel& panel, const CPlaneObject& p) {
  const Vec3 u = LocalWind(p.vBodyVelocity, p.vRates, panel.arm);
  const float v = WindSpeed(u);
  const float q = 0.5f * p.fAirDensity * v * v;

  const float angle = (panel.right ? -panel.dihedral : panel.dihedral) * kDegreesToRadians;
  const Vec3 normal{0, -std::sin(angle), std::cos(angle)};
  const Vec3 span{0, -std::cos(angle), -std::sin(angle)};
  // Lift and drag directions come from the body's velocity, while v, q and alpha come from the
  // wind at the panel's own arm.
  const Vec3 air = Times(p.vBodyVelocity, -1);
  const Vec3 liftDir = Unit(Cross(span, air));
  const Vec3 dragDir = Unit(air);

  const float alpha = SafeAsin(-Vec3Dot(u, normal) / v);
  const float slope = 0.50497f * p.fMach + panel.liftSlope;
  const float delta = Deflection(panel, p, q);
  const float d = DeflectionShare(delta);
  const LiftCurve& curve = panel.kind == PanelKind::Outer ? kOuterCurve : kInnerCurve;
  float cl = slope * (alpha + 2 * kDegreesToRadians) * (1 + curve.deflectionEffect * d) +
             2.07f * 0.19801432f * slope * delta + curve.offset;
  // Induced drag takes the coefficient before Stalled mirrors it, so it keeps rising while lift
  // falls off; the clamp ends that growth at 4 / panel.induced.
  const float clInduced = std::clamp(cl, -2.0f, 2.0f);
  cl = Stalled(cl, curve, delta);
  const float cd =
      clInduced * clInduced / panel.induced + ZeroLiftDrag(panel.drag, cl) + DragRise(p.fMach, panel.criticalMach);

  float lift = cl * q * panel.area;
  float drag = cd * q * panel.area;
  if (panel.fade != PanelFade::None) {
    // At x = 0.5 lift keeps 0.625, and drag 0.625 (Standard) or 0.875 (the other fade). From x =
    // 1, where LoopShare puts the tailplane wholly on its pitch loop, lift stays at a quarter and
    // drag is whole.
    const float x = q / p.fPitchLoopQHigh;
    lift *= std::max(1 - 0.75f * x, 0.25f);
    drag *= panel.fade == PanelFade::Standard ? std::min(0.25f + 0.75f * x, 1.0f) : std::min(0.75f + 0.25f * x, 1.0f);
  }
  ComponentOutput out;
  out.force = Plus(Times(liftDir, lift), Times(dragDir, drag));
  out.moment = Cross(panel.arm, out.force);
  return out;
}
