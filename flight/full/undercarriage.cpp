// The three-wheel undercarriage of the full model: spring-damper struts
// along the terrain normal, braking friction against the motion and the
// drag of the lowered gear.

#include <algorithm>
#include <cmath>

#include "flight/full/components.h"
#include "flight/full/full_math.h"
#include "render/world/world.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace full_math;
using plane_math::Plus;
using plane_math::Times;
using plane_math::ToBody;
using plane_math::ToWorld;

namespace {

constexpr float kCarrierDeckHeight = 55.0f;  // ft above the surface below it
constexpr float kStrutStep = 0.0083333f;     // s, fixed
constexpr float kStrutRateLimit = 40.0f;     // ft/s
constexpr float kMainGearArea = 3, kThirdGearArea = 1;

enum class Friction { NoseNotDown, Always, NoseUp };

struct Wheel {
  Vec3 point;
  float length, spring, damping;
  float& extension;
  float dragArea, frictionCap;
  Friction friction;
};

bool HasFriction(Friction rule, const CPlaneObject& p) {
  const float noseDown = p.mOrient[0][2];
  switch (rule) {
    case Friction::NoseNotDown:
      return noseDown < 0.1f;
    case Friction::NoseUp:
      return noseDown < 0;
    case Friction::Always:
      break;
  }
  return true;
}

// The braking friction, as a fraction of the base weight, in world axes.
Vec3 FrictionShare(const Powerplant& e, const Wheel& w, const CPlaneObject& p) {
  if (!HasFriction(w.friction, p)) return {0, 0, 0};
  Vec3 f = Times(p.vVelocity, e.brakeFactor * p.fBrakes + 0.0001f);
  const float length = Vec3Length(f);
  if (length > w.frictionCap) f = Times(f, w.frictionCap / length);
  return f;
}

// One wheel: its strut moves toward the terrain under it; a touching wheel
// pushes along the normal (never pulls) and brakes against the motion.
void WheelContact(const Powerplant& e, const Wheel& w, CPlaneObject& p, float q, const Vec3& wind,
                  ComponentOutput& out) {
  const Vec3 restPoint = Plus(p.vPosition, ToWorld(p.mOrient, {w.point.x, w.point.y, w.point.z + w.length}));
  float height = 0;
  Vec3 normal{0, 0, -1};
  p.pWorld->GetGroundHeight(restPoint, height, normal);
  if (e.carrierDeck && p.bOverCarrier) height -= kCarrierDeckHeight;
  Vec3 force = Times(wind, p.fGear * q * w.dragArea);
  if (!(height <= 0)) {  // clear of the ground, or no clearance to be had
    w.extension += 0.1f * (w.length - w.extension);
  } else {
    ++p.bOnGround;
    const float rate = std::clamp((w.length + height - w.extension) * 120, -kStrutRateLimit, kStrutRateLimit);
    w.extension += rate * kStrutStep;
    const float push = std::max(w.spring * (w.length - w.extension) - w.damping * rate, 0.0f);
    const Vec3 friction = FrictionShare(e, w, p);
    const Vec3 contact = Plus(Times(normal, push), Times(friction, -p.fBaseMass * kGravity));
    force = Plus(force, ToBody(p.mOrient, contact));
  }
  if (!std::isfinite(w.extension)) w.extension = w.length;
  const Vec3 arm{w.point.x, w.point.y, w.point.z + w.extension};
  out.moment = Plus(out.moment, Cross(arm, force));
  out.force = Plus(out.force, force);
}

}  // namespace

void UndercarriageForces(const Powerplant& e, CPlaneObject& p, float q, const Vec3& wind, ComponentOutput& out) {
  p.bOnGround = 0;
  const Wheel wheels[] = {
      {p.vLeftMainWheel, p.fGearRest, p.fMainGearSpring, p.fMainGearDamping, p.fGear1Value, kMainGearArea,
       e.mainFrictionCap, Friction::NoseNotDown},
      {p.vRightMainWheel, p.fGearRest, p.fMainGearSpring, p.fMainGearDamping, p.fGear2Value, kMainGearArea,
       e.mainFrictionCap, e.rightWheelNoseUp ? Friction::NoseUp : Friction::Always},
      {p.vThirdWheel, p.fThirdGearLength, p.fThirdGearSpring, p.fThirdGearDamping, p.fThirdStrut, kThirdGearArea, 0.2f,
       Friction::Always},
  };
  for (const Wheel& w : wheels) WheelContact(e, w, p, q, wind, out);
}

Vec3 GearDrag(const CPlaneObject& p, float q, const Vec3& wind) {
  return Times(wind, p.fGear * q * (2 * kMainGearArea + kThirdGearArea));
}
