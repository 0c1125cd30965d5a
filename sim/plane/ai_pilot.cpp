/*
 * Gives a new pilot a default route and hands one pilot's flight plan to another. The copy goes
 * field by field, so a plan field added to the record reaches the other pilot only if it is added
 * here too.
 */
#include "sim/plane/ai_pilot.h"

#include <algorithm>
#include <iterator>

namespace {

// N is deduced from both arrays, so arrays of different lengths do not compile.
template <class T, size_t N>
void CopyArray(T (&to)[N], const T (&from)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

CAIPilot::CAIPilot() {
  for (int32_t i = 0; i < kNumRoutePoints; ++i) {
    const float d = kRoutePointSpacing * float(i);
    vRoutePoint[i] = {d, d, d};
    fRouteSpeed[i] = kUnsetRouteSpeed;
  }
}

void CAIPilot::CopyFlightPlan(CAIPilot& destination, const CAIPilot& source) {
  CAIPilot& d = destination;
  const CAIPilot& s = source;
  CopyArray(d.aWaypoints, s.aWaypoints);
  CopyArray(d.vRoutePoint, s.vRoutePoint);
  CopyArray(d.fRouteSpeed, s.fRouteSpeed);
  // A route point's message is spread over these four arrays at one index, so they must be copied
  // together.
  CopyArray(d.nRouteMsgClass, s.nRouteMsgClass);
  CopyArray(d.nRouteMsgId, s.nRouteMsgId);
  CopyArray(d.nRouteMsgValue1, s.nRouteMsgValue1);
  CopyArray(d.nRouteMsgValue2, s.nRouteMsgValue2);
  d.nRouteIndex = s.nRouteIndex;
  d.nRouteCount = s.nRouteCount;
  d.nFlightPos = s.nFlightPos;
  // Only pointers are copied from here on: both pilots then refer to the same planes.
  CopyArray(d.apRolePlane, s.apRolePlane);
  d.pFormationRef = s.pFormationRef;
  d.pAssignedTarget = s.pAssignedTarget;
  d.pTarget = s.pTarget;
  d.pScoredTarget = s.pScoredTarget;
  d.nFormationSlot = s.nFormationSlot;
  d.vFormationOffset = s.vFormationOffset;
  d.fAggression = s.fAggression;
  d.fBingoFuel = s.fBingoFuel;
  d.vLandingPoint = s.vLandingPoint;
  d.vRunwayDir = s.vRunwayDir;
  d.nLandingStep = s.nLandingStep;
  d.vOrbitCentre = s.vOrbitCentre;
  d.fOrbitSpeed = s.fOrbitSpeed;
  d.fOrbitDirX = s.fOrbitDirX;
  d.fOrbitDirY = s.fOrbitDirY;
  d.fOrbitLoad = s.fOrbitLoad;
  d.fOrbitPeriod = s.fOrbitPeriod;
  d.vStrikePoint = s.vStrikePoint;
  d.vStrikeDir = s.vStrikeDir;
  d.nWeaponKind = s.nWeaponKind;
  d.nWaypointTactic = s.nWaypointTactic;
  d.nOrderedTactic = s.nOrderedTactic;
  d.nTactic = s.nTactic;
  d.nWaypoint = s.nWaypoint;
  d.nTacticTimer = s.nTacticTimer;
  // Without this flag the last waypoint's messages could go out again after the source has sent
  // them.
  d.bAtLastWaypoint = s.bAtLastWaypoint;
}
