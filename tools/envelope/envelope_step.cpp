/*
 * Puts a plane into a known flight state and advances it by fixed steps. Step carries on from the
 * state it finds, so a flight begins with Start. World z points down, hence the negated altitudes.
 */
#include "tools/envelope/envelope_step.h"

#include "core/vec3.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace envelope {

float Speed(const CPlaneObject& p) { return Vec3Length(p.vVelocity); }
float Altitude(const CPlaneObject& p) { return -p.vPosition.z; }

void Start(CPlaneObject& p, float speed, float altitude, float gear, float pitch) {
  p.SetOrientation(0, pitch, 0);
  MoveTo(p, 0, 0, -altitude);
  p.vVelocity = {speed, 0, 0};
  // The first column of mOrient is world north in body axes, so both velocities describe the same
  // motion.
  p.vBodyVelocity = {p.mOrient[0][0] * speed, p.mOrient[1][0] * speed, p.mOrient[2][0] * speed};
  p.vRates = p.vWorldRates = {0, 0, 0};
  p.fGear = gear;
  p.fFlaps = p.fBrakes = 0;
  p.fControlMode = 3;
  p.fAutopilot = 0;
  p.bOnGround = gear > 0 ? 1 : 0;
  p.nAmmo = p.nBombs = p.nRockets = p.nNapalm = p.nDropTanks = 0;
  p.fExtFuel = 0;
  p.fAltitude = altitude;
  p.fSpeed = speed;
}

void Step(CPlaneObject& p, PlaneFrame& frame) {
  p.fFuel = 1000;
  RunStep(p, frame, kStep);
  p.fAltitude = Altitude(p);
  p.fSpeed = Speed(p);
}

}  // namespace envelope
