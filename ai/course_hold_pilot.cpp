/*
 * Takes the heading and height of the first Think call as the course, then turns the errors from
 * it into limited bank and vertical-speed demands for SteerToHold.
 */
#include "ai/course_hold_pilot.h"

#include "ai/hold_steering.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Clamp;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMaxBank = 0.5236f;          // 30 degrees
constexpr float kBankPerHeadingError = 1.0f;
constexpr float kMaxClimbRate = 30.0f;       // ft/s
constexpr float kClimbPerHeightError = 0.1f;  // ft/s per ft

}  // namespace

void CCourseHoldPilot::Think(CPlaneObject* plane) {
  float roll = 0, pitch = 0, heading = 0;
  plane->GetAttitude(roll, pitch, heading);
  if (!bCourseSet) {
    bCourseSet = 1;
    fCourseHeading = heading;
    fCourseZ = plane->vPosition.z;
  }
  float error = fCourseHeading - heading;
  // Headings run from 0 to 2 pi, so one wrap gives the shorter turn: course 0.1 and heading 6.2
  // differ by -6.1, which becomes about 0.18, a right turn.
  if (error > kPi) error -= 2 * kPi;
  if (error < -kPi) error += 2 * kPi;
  const float bank = Clamp(error * kBankPerHeadingError, kMaxBank);
  // Below the held height (z above it) the demand climbs (negative z velocity).
  const float zVelocity = Clamp((fCourseZ - plane->vPosition.z) * kClimbPerHeightError, kMaxClimbRate);
  SteerToHold(*plane, bank, zVelocity);
}
