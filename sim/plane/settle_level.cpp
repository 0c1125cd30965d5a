// An aircraft put somewhere by the game rather than flown there is put there
// level, with nothing left in its trims: a jump to a nav point keeps what
// the pilot's stick and the aircraft's turn were doing, a return after a
// crash also leaves it at rest about its axes with its stick centred, so
// that it flies on straight and level until the pilot moves the stick.

#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

void PutLevel(CPlaneObject& plane, float heading, float speed) {
  plane.SetOrientation(0, 0, heading);
  plane.vVelocity = {plane.mOrient[0][0] * speed, plane.mOrient[0][1] * speed, plane.mOrient[0][2] * speed};
  plane.vBodyVelocity = {speed, 0, 0};
  plane.fPitchTrim = plane.fRollTrim = plane.fYawTrim = 0;
  plane.fPitchKick = 0;
  plane.fTrimRequest = plane.fTrimStickY = plane.fTrimRudder = 0;
}

void SettleLevel(CPlaneObject& plane, float heading, float speed) {
  PutLevel(plane, heading, speed);
  plane.vRates = plane.vWorldRates = {0, 0, 0};
  plane.fStickX = plane.fStickY = plane.fRudder = 0;
}
