/*
 * Works out from the plane's damage ratio which of two pictures a view shows, and copies it when
 * the result differs from nLastState. Setup must give the mode and both pictures first, since the
 * default mode 0 makes Draw return before any copy. Setting bDirty forces a fresh copy.
 */
#include "cockpit/damage/damage_device.h"

#include "cockpit/panels/picture_copy.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kPilotDamage = 1;
constexpr int32_t kAircraftDamage = 2;
constexpr float kPilotThreshold = 0.75f;
constexpr float kAircraftThreshold = 0.5f;

}  // namespace

int32_t DamageState(float fDamage, float fStrength, int32_t mode) {
  // Keeps a zero strength out of the division; written as a negation, it also turns a NaN strength
  // into state 0.
  if (!(fStrength > 0)) return 0;
  const float ratio = fDamage / fStrength;
  // With strength 100, pilot damage of 74 stays 0 and 75 gives 1.
  if (mode == kPilotDamage) return ratio >= kPilotThreshold ? 1 : 0;
  if (mode == kAircraftDamage) return ratio >= kAircraftThreshold ? 1 : 0;
  return 0;
}

void CDamageDevice::Setup(int32_t intactX, int32_t intactY, int32_t damagedX, int32_t damagedY, int32_t intactLeft,
                          int32_t intactTop, int32_t intactRight, int32_t intactBottom, int32_t damagedLeft,
                          int32_t damagedTop, int32_t damagedRight, int32_t damagedBottom, int32_t mode) {
  ptState[0] = {intactX, intactY};
  ptState[1] = {damagedX, damagedY};
  rcState[0] = {intactLeft, intactTop, intactRight, intactBottom};
  rcState[1] = {damagedLeft, damagedTop, damagedRight, damagedBottom};
  nLastState = kNotDrawn;
  nMode = mode == kPilotDamage || mode == kAircraftDamage ? mode : 0;
}

int CDamageDevice::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  if (bDirty) {
    nLastState = kNotDrawn;
    bDirty = 0;
  }
  if (nMode == 0) return 1;
  const int32_t state = DamageState(pPlane->fDamage, pPlane->fStrength, nMode);
  if (state == nLastState) return 1;
  const char* error = nMode == kPilotDamage ? "60" : "61";
  const char* what = nMode == kPilotDamage ? "pilot damage" : "aircraft damage";
  if (!CopyPicture(overlay, ptState[state].x, ptState[state].y, pSurface, rcState[state], error, what, bReported)) {
    return 0;
  }
  nLastState = state;
  return 1;
}
