// The navigation lessons: the instructor flies the first legs at the
// lesson's speed on the altitude hold, then hands the aircraft over.

#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

namespace {

constexpr float kSpeedBand = 5.0f;  // knots
constexpr float kThrottleSlow = 0.4f, kThrottleFast = 0.6f, kThrottleCruise = 0.45f;

}  // namespace

// On the altitude hold the throttle keeps the leg's speed; without it the
// hold is engaged now.
void CTraining::RegulateThrottle() {
  if (!pPlane->bAltitudeHold) {
    EngageAltitudeHold();
    return;
  }
  const float target = pCurrent->Tol[0];
  if (fKnots > target + kSpeedBand) pPlane->fThrottle = kThrottleSlow;
  else if (fKnots < target - kSpeedBand) pPlane->fThrottle = kThrottleFast;
  else pPlane->fThrottle = kThrottleCruise;
}

void CTraining::StepNavT6() {
  if (!pCurrent || bLessonOver) return;
  const int32_t id = pCurrent->Id;
  if (id >= 5 && id <= 8) {
    pPlane->bInputLocked = 1;
    RegulateThrottle();
  } else if (id == 10) {
    pPlane->bInputLocked = 0;
  }
}

void CTraining::StepNavYak18() {
  if (!pCurrent || bLessonOver) return;
  const int32_t id = pCurrent->Id;
  if (bArrived && id > 9) pPlane->bInputLocked = 0;
  if (id == 0 && !pPlane->bAltitudeHold) EngageAltitudeHold();
  if (id >= 0 && id <= 9) {
    pPlane->bInputLocked = 1;
    pPlane->bAltitudeHold = 1;
    pPlane->fAutopilot = 0;
    RegulateThrottle();
  }
}
