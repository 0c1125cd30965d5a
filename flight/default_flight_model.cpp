/*
 * Moves a plane by writing its position straight from the controls, with a yaw moment as the one
 * rotation left to the integrator. The constructor sets the base mass and inertia, and each
 * ComputeForces call starts the plane's sums afresh from them.
 */
#include "flight/default_flight_model.h"

#include <algorithm>

#include "render/world/world.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kMoveFactor = 0.1f;  // feet per foot of height per unit of command

// 0 inside the dead zone, else moved toward zero by its width.
float DeadZoned(float command) {
  // Taking off the zone's width avoids a jump at its edge: 0.2 gives 0, 0.5 gives 0.3 and 1 gives
  // 0.8.
  if (command > kDeadZone) return command - kDeadZone;
  if (command < -kDeadZone) return command + kDeadZone;
  return 0.0f;
}

// The throttle's climb command: -0.8..0.8 over the throttle range, 0 around
// the middle.
float ClimbCommand(float throttle) {
  // The shift by 0.1 makes both outer ranges meet the middle at 0: 0.6 gives 0, 1 gives 0.8, 0
  // gives -0.8.
  if (throttle > 0.6f) {
    throttle -= 0.1f;
  } else if (throttle < 0.4f) {
    throttle += 0.1f;
  } else {
    throttle = 0.5f;
  }
  return (throttle - 0.5f) * 2.0f;
}

}  // namespace

CDefaultFlightModel::CDefaultFlightModel(CPlaneObject* plane) {
  plane->fBaseMass = 360;
  plane->vBaseInertia = {12700, 20700, 32000};
}

void CDefaultFlightModel::ComputeForces(CPlaneObject* plane) {
  CPlaneObject& p = *plane;
  p.vForce = {0, 0, -kGravity * p.fBaseMass};
  p.vMoment = {0, 0, 0};
  p.fMass = p.fBaseMass;
  p.vInertia = p.vBaseInertia;

  float height = 0;
  Vec3 normal;
  p.pWorld->GetGroundHeight(p.vPosition, height, normal);
  // The step is per call, with no time in it: 0.1 ft at a height of 1 ft or less, 100 ft from 1000
  // ft up.
  const float step = std::clamp(height, 1.0f, 1000.0f) * kMoveFactor;

  p.vPosition = Minus(p.vPosition, Times(Row(p.mOrient, 0), DeadZoned(p.fStickY) * step));
  p.vPosition = Plus(p.vPosition, Times(Row(p.mOrient, 1), DeadZoned(p.fStickX) * step));
  p.vPosition = Minus(p.vPosition, Times(Row(p.mOrient, 2), ClimbCommand(p.fThrottle) * step));
  p.vPosition.z = std::clamp(p.vPosition.z, -60000.0f, 0.0f);

  const float yaw = DeadZoned(p.fRudder);
  // A centred rudder stops the turn at once; otherwise the moment below drives the yaw rate toward
  // the command.
  if (yaw == 0.0f) p.vRates.z = 0;
  p.vMoment.z += (yaw - p.vRates.z) * p.vBaseInertia.z;

  p.vVelocity = {0, 0, 0};
  p.vBodyVelocity = {0, 0, 0};
  float roll = 0, pitch = 0, heading = 0;
  p.GetAttitude(roll, pitch, heading);
  // Levelling comes after the moves, which use the axes the plane came in with.
  p.SetOrientation(0, 0, heading);
  p.vPositionD[0] = p.vPosition.x;
  p.vPositionD[1] = p.vPosition.y;
  p.vPositionD[2] = p.vPosition.z;
}
