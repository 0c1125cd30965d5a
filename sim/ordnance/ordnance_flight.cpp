// The flight of every flying kind: drag, thrust and gravity by kind, and the
// meeting with the ground.

#include <cmath>

#include "core/units.h"
#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kRocketThrust = 2400.0f;
constexpr float kRocketBurnTime = 6.0f;

// The acceleration of a kind flying along f at speed v through density rho.
Vec3 Acceleration(int32_t kind, const Vec3& f, float v, float rho, float age) {
  const float q = rho * v * v;
  const Vec3 gravity{0, 0, kGravity};
  switch (kind) {
    case kOrdnanceBullet:
    case kOrdnanceAIBullet: return Plus(Times(f, -q * 0.0015f * 33.333336f), gravity);
    case kOrdnanceShell:
    case kOrdnanceAIShell: return Plus(Times(f, -q * 0.0015f * 16.666668f), gravity);
    case kOrdnanceRocket: {
      const float thrust = age < kRocketBurnTime ? kRocketThrust : 0.0f;
      const Vec3 push = Times(f, (thrust - 0.25f * q) * 0.2570694f);
      return age > kRocketBurnTime ? Plus(push, gravity) : push;
    }
    case kOrdnanceBomb: return Plus(Times(f, -0.125f * q * 0.0643501f), gravity);
    case kOrdnanceNapalm: return Plus(Times(f, -0.775f * q * 0.0643501f), gravity);
    case kOrdnanceDropTank: return Plus(Times(f, -0.775f * q * 0.645161f), gravity);
    default: return gravity;
  }
}

}  // namespace

Vec3 COrdnanceObj::FlightStep() {
  const Vec3 before = vPosition;
  const float v = Vec3Length(vFlightVel);
  PointAlong(vFlightVel);
  const Vec3 a = Acceleration(Kind, Row(mOrient, 0), v, OrdnanceAirDensity(-vPosition.z), fAge);
  const float dt = fStep;
  vFlightVel = Plus(vFlightVel, Times(a, dt));
  vPosition = Plus(vPosition, Plus(Times(vFlightVel, dt), Times(a, 0.5f * dt * dt)));
  return before;
}

float COrdnanceObj::HeightAboveGround() const {
  float h = 0;
  Vec3 normal;
  pWorld->GetGroundHeight(vPosition, h, normal);
  return h;
}

void COrdnanceObj::BackToGround(const Vec3& before, float h) {
  Vec3 u;
  Vec3Normalize(u, vFlightVel);
  const float stepLength = Vec3Length(Minus(vPosition, before));
  // Back along the path when the ground lies on the step just flown; a level
  // or rising round that met rising ground goes straight up onto it.
  if (std::fabs(u.z) * stepLength >= std::fabs(h) && u.z != 0.0f) {
    vPosition = Plus(vPosition, Times(u, h / u.z));
  } else {
    vPosition.z += h;
  }
}

void COrdnanceObj::RaiseOntoGround() {
  const float h = HeightAboveGround();
  if (h < 0) vPosition.z += h;
}
