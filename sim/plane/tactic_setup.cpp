// The tactic set-up: the current waypoint's parameters into the fields of
// its tactic, when the waypoint becomes current.

#include <cmath>

#include "sim/mission_file.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_object.h"

namespace {

// A whole-number parameter, truncated toward zero; 0 for one that is no
// number in range.
int32_t WholeNumber(double value) {
  return std::isfinite(value) && std::fabs(value) < 2.0e9 ? int32_t(value) : 0;
}

constexpr int32_t kStrikeWaitPerPlace = 120;  // calls before the dive, per place in the flight

// The store of a ground attack: bombs before rockets before napalm before
// guns; with nothing on board the kind stays.
int32_t ChooseWeaponKind(const CPlaneObject& plane, int32_t kind) {
  if (plane.nAmmo > 0) kind = 3;
  if (plane.nNapalm > 0) kind = 2;
  if (plane.nRockets > 0) kind = 1;
  if (plane.nBombs > 0) kind = 0;
  return kind;
}

Vec3 VectorAt(const double* p) { return {float(p[0]), float(p[1]), float(p[2])}; }

// The plane of a slot named by a parameter; none outside the slot table.
CPlaneObject* SlotPlane(const CAIPilot& pilot, double slot) {
  return slot >= 0 && slot < CAIPilot::kNumSlots ? pilot.apSlotPlane[int32_t(slot)] : nullptr;
}

}  // namespace

void CAIPilot::SetUpTactic(CPlaneObject& plane) {
  if (nWaypoint < 0 || nWaypoint >= kNumWaypoints) return;
  const double* p = aWaypoints[nWaypoint].dParam;
  switch (nWaypointTactic) {
    case kOrbit:
      vOrbitCentre = VectorAt(p);
      fOrbitDirX = float(p[3]);
      fOrbitDirY = float(p[4]);
      fOrbitSpeed = float(p[5]);
      fOrbitLoad = float(p[6]);
      fOrbitPeriod = float(p[7]);
      break;
    case kFormation:
      nFormationSlot = p[0] >= 0 && p[0] < kNumSlots ? WholeNumber(p[0]) : -1;
      pFormationRef = SlotPlane(*this, p[0]);
      vFormationOffset = VectorAt(p + 1);
      break;
    case kFollowLeader:
      plane.pLeader = SlotPlane(*this, p[0]);
      if (p[1] >= 0 && p[1] < kNumFormationSlots) plane.nFormationSlot = WholeNumber(p[1]);
      break;
    case kTakeOff:
      vTakeOffPoint = VectorAt(p);
      vTakeOffDir = VectorAt(p + 3);
      break;
    case kLanding:
      vLandingPoint = VectorAt(p);
      vRunwayDir = VectorAt(p + 3);
      nLandingStep = WholeNumber(p[6]);
      break;
    case kStrike:
      vStrikePoint = VectorAt(p);
      vStrikeDir = VectorAt(p + 3);
      nTacticTimer = plane.FlightPosition * kStrikeWaitPerPlace;
      nWeaponKind = ChooseWeaponKind(plane, nWeaponKind);
      break;
    default: break;
  }
}
