/*
 * Holds an aircraft at fHoldZ and fHoldHeading by writing the pitch, roll and yaw commands, and
 * switches the hold off with a message that names the cause. A drop clears only the flag, so that
 * call of AltitudeHold still writes its commands.
 */
#include <cmath>
#include <cstdio>

#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_object.h"

using plane_math::Clamp;

namespace {

constexpr float kHoldBand = 2000.0f;  // ft from the held z before the hold drops out

}  // namespace

void DropAltitudeHold(CPlaneObject& plane, HoldDropCause cause) {
  // Keeps the message to one per engagement, however often a cause is reported.
  if (!plane.bAltitudeHold) return;
  plane.bAltitudeHold = 0;
  static constexpr const char* kWhy[] = {"stick past half", "2,000 ft off its height", "aircraft destroyed"};
  const char* off = plane.OverlayMsgs[kMsgAltitudeHoldOff];
  char text[2 * CPlaneObject::kOverlayMsgLength];
  const int length = std::snprintf(text, sizeof text, "%s: %s", off, kWhy[int(cause)]);
  // A map's message too long to take the cause still shows alone.
  plane.QueueOverlayMsg(length >= 0 && length < CPlaneObject::kOverlayMsgLength - 1 ? text : off);
}

void CPlaneObject::AltitudeHold() {
  const float z = vPosition.z;
  if (fDamage > fStrength) {
    DropAltitudeHold(*this, HoldDropCause::kDestroyed);
  } else if (std::fabs(z - fHoldZ) > kHoldBand) {
    DropAltitudeHold(*this, HoldDropCause::kHeightLost);
  }
  const float p = Clamp((z - fHoldZ) * fHoldKz, 0.9f);
  const float v = Clamp(fHoldKvz * vVelocity.z, 1.0f);
  const float q = Clamp(-vRates.y * fHoldKpitchRate, 1.0f);
  const float d = Clamp(p + v + q, 1.0f);
  // The trim moves by at most 0.0001 a call, so a full demand needs 8,000 calls to reach the 0.8
  // limit.
  fHoldIntegral = Clamp(d * 0.0001f + fHoldIntegral, 0.8f);
  fPitchCmd = fHoldIntegral + d;

  float roll = 0, pitch = 0, heading = 0;
  GetAttitude(roll, pitch, heading);
  // Takes the short way round: held 3.0 and flown -3.0 give 6.0, which becomes -0.28.
  float error = fHoldHeading - heading;
  if (error > 3.14f) {
    error -= 6.28f;
  } else if (error < -3.14f) {
    error += 6.28f;
  }
  const float h = Clamp(fHoldKheading * error, 1.0f);
  // Opposes the heading term, so the bank settles in proportion to the heading error and fades as
  // the heading is reached.
  const float r = Clamp(-fHoldKroll * roll, 1.0f);
  const float w = Clamp(-fHoldKrollRate * vRates.x, 1.0f);
  fRollCmd = Clamp(h + r + w, 1.0f);
  fYawCmd = -vRates.z;
}
