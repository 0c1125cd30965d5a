// The instructor: the view cues, the recovery from a dive toward the ground,
// the cue spoken after a waypoint's delay, and the restarts of a leg and of
// the whole lesson.

#include <cmath>

#include "core/units.h"
#include "core/vec3.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/force_feedback_monitor.h"
#include "sim/plane/moving_part.h"
#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

namespace {

constexpr int16_t kCockpitView6 = 262;
constexpr float kGroundWarning = 5.0f;      // seconds to the ground
constexpr float kRecoveredHeight = 500.0f;  // feet above the ground
constexpr float kLevelDegrees = 5.0f;

void CopyOrient(const float (&from)[3][3], float (&to)[3][3]) {
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 3; ++i) to[row][i] = from[row][i];
  }
}

// The position is kept both as floats and as doubles; writing only one would leave the two
// disagreeing.
void PutAt(CPlaneObject& plane, const Vec3& position) {
  plane.vPosition = position;
  plane.vPositionD[0] = position.x;
  plane.vPositionD[1] = position.y;
  plane.vPositionD[2] = position.z;
}

}  // namespace

// Takes the present height and heading as the targets and starts the integral from the present
// pitch trim. While GroundProximity waits for a level attitude it calls this every frame, so the
// targets move along with the aircraft.
void CTraining::EngageAltitudeHold() {
  float roll = 0, pitch = 0, heading = 0;
  pPlane->GetAttitude(roll, pitch, heading);
  pPlane->bAltitudeHold = 1;
  pPlane->fAutopilot = 0;
  pPlane->fHoldZ = pPlane->vPosition.z;
  pPlane->fHoldIntegral = pPlane->fPitchTrim;
  pPlane->fHoldHeading = heading;
}

// Locks the input on every call but closes the throttle only on the first. The flag lives in
// Lesson, which EnterWaypoint clears, so the next waypoint that holds the aircraft closes it
// again.
void CTraining::HoldForBriefing() {
  pPlane->bInputLocked = 1;
  int32_t& throttleClosed = Lesson.F[4];
  if (throttleClosed) return;
  pPlane->fThrottle = 0;
  throttleClosed = 1;
}

// The delayed cue comes last because the ground warning interrupts: queued before it, the cue
// would be dropped.
void CTraining::HandOver() {
  ViewCue();
  GroundProximity();
  DelayedCue();
}

// Switching to cockpit view 6 speaks the next of the row's four cues.
void CTraining::ViewCue() {
  const int16_t view = pPlane->ViewCode;
  // Only the change into the view counts, so staying in it speaks nothing more. The count runs 1
  // to 4 and then starts at 1 again.
  if (view == kCockpitView6 && PrevViewCode != kCockpitView6) {
    const CueRow row = bLessonOver ? kViewOverRow : kViewRunningRow;
    CheckRecord& check = Checks[size_t(row)];
    check.Count = check.Count >= 4 ? 1 : check.Count + 1;
    PlayCue(Cue(row, check.Count), kAtOnce);
  }
  PrevViewCode = view;
}

// Two frames in a row less than 5 seconds from the ground with the gear up:
// the instructor flies the aircraft level until it is 500 feet up and
// level, then gives it back. The fourth time ends the lesson.
void CTraining::GroundProximity() {
  CAIPilot* pilot = pPlane->pAIPilot;
  // An aircraft without a pilot object gets a time far above the warning limit.
  const float timeToGround = pilot ? pilot->fTimeToGround : 100.0f;
  const bool groundAttack = IsGroundAttackLesson();
  if (pilot && timeToGround < kGroundWarning && fPrevTimeToGround < kGroundWarning && pPlane->fGear == 0 &&
      !groundAttack) {
    // One recovery counts once, however many frames it lasts.
    if (!bRecovering) {
      bRecovering = 1;
      // Makes the coach restart its praise timer, as after one of its own warnings.
      bDeviation = 1;
      CheckRecord& check = Checks[kGroundRow];
      // EnterWaypoint clears this count, so the four recoveries must fall between two waypoints.
      // The fourth speaks cue 1 again.
      if (++check.Count == 4) {
        bLessonOver = 1;
        check.Count = 1;
      }
      PlayCue(Cue(kGroundRow, check.Count), kInterrupt);
    }
    pPlane->bInputLocked = 1;
    pilot->LevelOff(*pPlane);
  } else if (bRecovering && pPlane->fHeightAboveGround > kRecoveredHeight) {
    // Once the danger is past but the aircraft is still at or below 500 feet, neither branch runs
    // and the input stays locked.
    EngageAltitudeHold();
    float roll = 0, pitch = 0, heading = 0;
    pPlane->GetAttitude(roll, pitch, heading);
    const float level = kLevelDegrees * kDegreesToRadians;
    if (std::fabs(roll) < level && std::fabs(pitch) <= level) {
      pPlane->bInputLocked = 0;
      bRecovering = 0;
      PlayCue(Cue(kGroundRow, 0), kAtOnce);
    }
  }
  fPrevTimeToGround = timeToGround;
}

void CTraining::DelayedCue() {
  // EnterWaypoint sets bAwaitDone at a waypoint that awaits no character or key, so the delay
  // matters only where input is awaited.
  if (!pCurrent || pCurrent->AwaitDelay == -1 || bAwaitDone) return;
  if (fNow > fArrivalTime + float(pCurrent->AwaitDelay)) {
    PlayCue(pCurrent->AwaitSound, kQueued);
    bAwaitDone = 1;
  }
}

// Back to the start of the leg flown now, on the leg's line at its speed.
void CTraining::RestartLeg() {
  if (!pCurrent || pCurrent->Id < 11 || !pLastPassed || !pLastPassed->HasLegAhead()) return;
  CTrainWaypoint& a = *pLastPassed;
  const CTrainWaypoint& b = *a.pNext;
  pCurrent = &a;
  bTakenOver = 0;
  bLessonOver = 0;
  ClearChecks();
  // Builds the aircraft's axes from the leg: forward along it, right without a z part so the wings
  // are level, and down as their cross product. A level leg due north gives (1,0,0), (0,1,0) and
  // (0,0,1).
  Vec3 u{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
  Vec3Normalize(u, u);
  Vec3 right{-u.y, u.x, 0};
  Vec3Normalize(right, right);
  Vec3 down;
  Vec3Cross(down, u, right);
  const float rows[3][3] = {{u.x, u.y, u.z}, {right.x, right.y, right.z}, {down.x, down.y, down.z}};
  CopyOrient(rows, pPlane->mOrient);
  PutAt(*pPlane, {a.X, a.Y, a.Z});
  pPlane->vRates = {0, 0, 0};
  // Tol[0] is the leg's speed in knots, the same value CheckDeviation compares with.
  const float speed = a.Tol[0] * kFeetPerSecondPerKnot;
  pPlane->vVelocity = {u.x * speed, u.y * speed, u.z * speed};
  Vec3 body;
  Vec3Normalize(body, pPlane->vBodyVelocity);
  pPlane->vBodyVelocity = {body.x * speed, body.y * speed, body.z * speed};
  RemoveCueText(PlayingCue);
  // The interrupt must come before EnterWaypoint, which queues the waypoint's calls; after it,
  // those calls would be lost.
  PlayCue(QueuedCue{0, -1, 0, 0, nullptr}, kInterrupt);
  EnterWaypoint();
}

void CTraining::SnapGearParts(CPlaneObject* plane) { ShowGearParts(*plane); }

void CTraining::ResetPlayer() {
  CPlaneObject& plane = *pPlane;
  const StartState& start = PlayerStart;
  PutAt(plane, start.vPosition);
  plane.vVelocity = plane.vBodyVelocity = start.vVelocity;
  plane.fFuel = start.fFuel;
  CopyOrient(start.mOrient, plane.mOrient);
  plane.bPadlock = plane.bTargetInfo = 0;
  plane.bOnGround = 1;
  plane.bAirborne = 0;
  if (plane.pForceMonitor) plane.pForceMonitor->Reset(&plane);
  // Gear that belongs down is put down at once, while gear that belongs up starts from fully down
  // and retracts in motion. ResetSlotPlane sets both ends at once.
  if (plane.fGear < 1.0f && start.bGearRequest == 1) {
    plane.bGearRequest = 1;
    plane.fGear = 1.0f;
    plane.bGearMoving = 1;
    plane.fGearDirection = 1.0f;
  } else if (plane.fGear == 1.0f && start.bGearRequest == 0) {
    plane.bGearRequest = 0;
    plane.bGearMoving = 1;
    plane.fGearDirection = -1.0f;
  }
  plane.fBrakes = start.fBrakes;
  plane.fFlaps = start.fFlaps;
  plane.fAutopilot = 0;
  // Rearm does nothing while any of the lesson's store is left, so the counts must be zero first.
  // In lessons without ground attack they stay zero.
  plane.nBombs = plane.nRockets = plane.nNapalm = 0;
  Rearm();
}

void CTraining::ResetSlotPlane(CPlaneObject* plane, const StartState& start) {
  PutAt(*plane, start.vPosition);
  plane->vVelocity = start.vVelocity;
  plane->vBodyVelocity = start.vBodyVelocity;
  plane->fFuel = start.fFuel;
  CopyOrient(start.mOrient, plane->mOrient);
  plane->bGearMoving = 0;
  if (plane->fGear < 1.0f && start.bGearRequest == 1) {
    plane->bGearRequest = 1;
    plane->fGear = 1.0f;
    plane->fGearDirection = 1.0f;
    SnapGearParts(plane);
  } else if (plane->fGear == 1.0f && start.bGearRequest == 0) {
    plane->bGearRequest = 0;
    plane->fGear = 0;
    plane->fGearDirection = -1.0f;
    SnapGearParts(plane);
  }
  // Reads the gear as the step above left it, so it must follow that step; with the gear fully
  // down the flaps stay as they are.
  if (plane->fGear < 1.0f) plane->fFlaps = start.fFlaps;
  plane->fBrakes = start.fBrakes;
  if (CAIPilot* pilot = plane->pAIPilot) {
    pilot->nWaypoint = start.Waypoint;
    // The range check guards the read of the waypoint's tactic; outside it the pilot keeps his
    // present one.
    if (start.Waypoint >= 0 && start.Waypoint < CAIPilot::kNumWaypoints)
      pilot->nTactic = pilot->nWaypointTactic = pilot->aWaypoints[start.Waypoint].nTactic;
    pilot->nRouteIndex = 0;
  }
  // Clears what the last attempt left in forces, stick and throttle, which would otherwise carry
  // over into the new run.
  if (IsTakeoffLesson()) {
    plane->vForce = plane->vMoment = {0, 0, 0};
    plane->fStickX = plane->fStickY = plane->fThrottle = plane->fThrust = 0;
  }
}

void CTraining::ResetAll() {
  ResetPlayer();
  // The other aircraft are reached through the player's pilot object. Slots with no recorded start
  // are left alone, and the player's own is skipped because ResetPlayer has set it.
  if (CAIPilot* pilot = pPlane->pAIPilot) {
    for (int32_t slot = 0; slot < kNumSlots; ++slot) {
      CPlaneObject* plane = pilot->apSlotPlane[slot];
      if (plane && plane != pPlane && Starts[size_t(slot)].bPresent) ResetSlotPlane(plane, Starts[size_t(slot)]);
    }
  }
  SilenceVoices();
  Queue.clear();
  bWaiting = 0;
  PlayingCue = LastFinishedCue = -1;
  Lesson = {};
  // The first waypoint becomes current without EnterWaypoint, so its cues are not queued here.
  pCurrent = pLastPassed = pFirst;
  bLessonOver = 0;
  bTakenOver = 0;
  ClearChecks();
}
