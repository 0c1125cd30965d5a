// Following the course: the leg from the current waypoint to the next, the
// arrival at a waypoint and the jumps the lessons make.

#include <cmath>
#include <cstdio>

#include "platform/debug_trace.h"
#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

namespace {

constexpr int32_t kMeanFrames = 5;
constexpr double kShortestLeg = 1e-8;

struct Vec3D {
  double x, y, z;
};
Vec3D Minus(const CTrainWaypoint& b, double x, double y, double z) { return {b.X - x, b.Y - y, b.Z - z}; }
double Dot(const Vec3D& a, const Vec3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vec3D& a) { return std::sqrt(Dot(a, a)); }
Vec3D Scaled(const Vec3D& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

}  // namespace

// u runs along the leg, n points to its left in the horizontal plane and
// w = n x u points down, so L is positive to the right of the leg and V
// above it.
CTraining::Leg CTraining::LegGeometry(const CTrainWaypoint& a, const CTrainWaypoint& b, const Vec3& position) {
  const Vec3D along = Minus(b, a.X, a.Y, a.Z);
  const Vec3D u = Scaled(along, 1.0 / std::fmax(Length(along), kShortestLeg));
  const Vec3D flat{u.y, -u.x, 0};
  const Vec3D n = Scaled(flat, 1.0 / std::fmax(Length(flat), kShortestLeg));
  const Vec3D w{n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
  const Vec3D fromA{double(position.x) - a.X, double(position.y) - a.Y, double(position.z) - a.Z};
  const Vec3D toB = Minus(b, position.x, position.y, position.z);
  Leg leg;
  leg.Side = float(-Dot(fromA, n));
  leg.Vertical = float(-Dot(fromA, w));
  leg.Distance = float(Length(toB));
  leg.ToGo = float(Dot(toB, u));
  leg.bPassed = Dot(toB, u) < 0;
  return leg;
}

void CTraining::TrackWaypoints() {
  if (!pCurrent) return;
  StepLesson();
  if (!pCurrent || !pCurrent->HasLegAhead()) return;
  CurrentLeg = LegGeometry(*pCurrent, *pCurrent->pNext, pPlane->vPosition);
  fSideSum += CurrentLeg.Side;
  if (++SideFrames == kMeanFrames) {
    fSideMean = fSideSum / kMeanFrames;
    fSideSum = CurrentLeg.Side;
    SideFrames = 1;
  }
  if (CurrentLeg.bPassed) {
    const int32_t before = pCurrent->Id;
    AdvanceToNext();
    if (pCurrent && !pCurrent->pNext) {
      char trace[96];
      std::snprintf(trace, sizeof trace, "Weve reached the end of the mission the last point past was:%d\n", before);
      platform::OutputDebugTrace(trace);
    }
  } else {
    bArrived = 0;
  }
  CheckDeviation();
}

// The next node becomes the current one and the node last passed, and is
// entered when a node follows it.
void CTraining::AdvanceToNext() {
  bArrived = 1;
  pCurrent = pLastPassed = pCurrent->pNext;
  fArrivalTime = fNow;
  if (pCurrent->pNext) EnterWaypoint();
}

void CTraining::EnterWaypoint() {
  // The rows that count their remarks anew at every waypoint; above, below,
  // the speed rows, the view while the lesson runs and praise go on counting.
  for (CueRow row : {kLeftRow, kRightRow, kFarLeftRow, kFarRightRow, kFarAboveRow, kFarBelowRow, kViewOverRow, kGroundRow,
                     kLessonEndRow, kSpareRow, kStickRow, kScoreRow}) {
    Checks[size_t(row)].Count = 0;
  }
  Lesson = {};
  for (int32_t cue : pCurrent->Cue) {
    if (cue != -1) PlayCue(cue, kQueued);
  }
  AwaitedChar = pCurrent->AwaitChar != 0 ? pCurrent->AwaitChar : -1;
  AwaitedKey = AwaitedChar == -1 && pCurrent->AwaitKey != 0 ? pCurrent->AwaitKey : -1;
  bAwaitDone = AwaitedChar == -1 && AwaitedKey == -1;
}

void CTraining::JumpToWaypoint(int32_t id) {
  for (CTrainWaypoint* node = pFirst; node; node = node->pNext) {
    if (node->Id != id) continue;
    pCurrent = pLastPassed = node;
    bArrived = 1;
    fArrivalTime = fNow;
    EnterWaypoint();
    return;
  }
}
