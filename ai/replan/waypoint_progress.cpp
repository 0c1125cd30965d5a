// Waypoint progress: arrival at the current waypoint, its messages, the
// move to the next waypoint and the set-up of its tactic.

#include <algorithm>
#include <cmath>

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/mission_post.h"
#include "ai/replan/replan_steps.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kLastWaypoint = CAIPilot::kNumWaypoints - 1;
constexpr double kAltitudeOnly = 0.1;  // ft: a waypoint with x and y this near 0 is a height
constexpr int32_t kLastFollowSlot = 14;

bool IsTacticState(int32_t tactic) { return tactic >= 0 && tactic < CAIPilot::kNumTactics; }

double Distance(const CPlaneObject& plane, double x, double y, double z) {
  const double dx = x - plane.vPosition.x, dy = y - plane.vPosition.y, dz = z - plane.vPosition.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool IsReached(const CAIPilot& pilot, const CPlaneObject& plane, const AIWaypoint& w) {
  if (w.nKind == 0) {
    const double* p = w.dPos;
    if (std::fabs(p[0]) < kAltitudeOnly && std::fabs(p[1]) < kAltitudeOnly) {
      const double z = plane.vPosition.z;
      return std::fabs(p[2] - z) < w.fRadius || (p[2] > z && p[2] < 0);
    }
    return Distance(plane, p[0], p[1], p[2]) < w.fRadius;
  }
  if (w.nKind == 1) {
    const int32_t slot = w.nSlot >= 0 && w.nSlot <= kLastFollowSlot ? w.nSlot : 0;
    const CPlaneObject* other = pilot.apSlotPlane[slot];
    if (!other) return false;
    return Distance(plane, other->vPosition.x, other->vPosition.y, other->vPosition.z) < w.fRadius;
  }
  return false;
}

void PostArrivalMessages(CPlaneObject& plane, const AIWaypoint& w) {
  for (int m = 0; m < 2; ++m) PostMissionMessage(plane, w.nMsgClass[m], w.nMsgId[m], w.nMsgValue1[m], w.nMsgValue2[m]);
}

void Arrive(CAIPilot& pilot, CPlaneObject& plane, const AIWaypoint& w, int32_t k) {
  pilot.nTacticTimer = -1;
  PostArrivalMessages(plane, w);
  pilot.nWaypoint = std::clamp(k + 1, 0, kLastWaypoint);
  pilot.nWaypointTactic = pilot.aWaypoints[pilot.nWaypoint].nTactic;
  if (!IsTacticState(pilot.nWaypointTactic)) pilot.nWaypointTactic = pilot.nTactic = CAIPilot::kLevelOffTactic;
  pilot.SetUpTactic(plane);
}

}  // namespace

void FollowWaypoints(CAIPilot& pilot, CPlaneObject& plane) {
  const int32_t k = std::clamp(pilot.nWaypoint, 0, kLastWaypoint);
  pilot.nWaypoint = k;
  const AIWaypoint& w = pilot.aWaypoints[k];
  const int32_t oldTactic = pilot.nWaypointTactic;
  pilot.nWaypointTactic = w.nTactic;
  if (w.nTactic < 0) pilot.nWaypointTactic = pilot.nTactic = CAIPilot::kLevelOffTactic;
  bool reached = IsReached(pilot, plane, w);
  // The last waypoint keeps its place: staying inside its arrival condition
  // is one arrival, whose messages and set-up are not repeated.
  if (k == kLastWaypoint) {
    const bool repeated = reached && pilot.bAtLastWaypoint;
    pilot.bAtLastWaypoint = reached ? 1 : 0;
    if (repeated) reached = false;
  }
  if (reached) {
    Arrive(pilot, plane, w, k);
  } else if (pilot.nWaypointTactic != oldTactic) {
    pilot.SetUpTactic(plane);
  }
}
