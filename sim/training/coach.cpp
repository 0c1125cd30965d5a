// The coach: every frame it compares the aircraft with the current leg's
// corridor and speed and, when a check row is due, speaks that row's cue;
// a second far-off strike hands the lesson to the instructor. Between
// warnings it praises the trainee at growing intervals.

#include <algorithm>
#include <cmath>

#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

namespace {

constexpr float kTakeOverEnd = 25.0f;
constexpr float kSkipDistance = 5000.0f;
constexpr int32_t kPraiseStep = 90, kPraiseAfterWarning = 30;

}  // namespace

bool CTraining::Due(CueRow row) const {
  const CheckRecord& check = Checks[size_t(row)];
  return check.Count == 0 || Seconds() > int32_t(check.LastTime) + check.Interval;
}

// The calls of the waypoint just reached (a turn, a check) are still queued
// or speaking.
bool CTraining::WaypointCallsPending() const {
  for (int32_t cue : pCurrent->Cue) {
    if (cue == -1) continue;
    const bool queued = std::any_of(Queue.begin(), Queue.end(), [cue](const QueuedCue& q) { return q.Id == cue; });
    if (queued || std::find(Speaking.begin(), Speaking.end(), cue) != Speaking.end()) return true;
  }
  return false;
}

void CTraining::ClearChecks() {
  for (CheckRecord& check : Checks) {
    check.Count = 0;
    check.LastTime = fNow;
  }
}

// Left and right: the first warning, or the trend against the 5-frame mean.
// Close to the next waypoint the first warning skips that waypoint: it
// counts as reached, so its calls follow the warning (a trainee who
// overshot a turn still hears where the course turns next).
void CTraining::ReactLeftRight(CueRow row) {
  CheckRecord& check = Checks[size_t(row)];
  if (check.Count > 0) {
    const float side = std::fabs(CurrentLeg.Side), mean = std::fabs(fSideMean);
    if (side > mean) PlayCue(Cue(row, 2), kAtOnce);
    if (side < mean) PlayCue(Cue(row, 3), kAtOnce);
  } else if (CurrentLeg.ToGo < kSkipDistance) {
    PlayCue(Cue(row, 4), kAtOnce);
    if (pCurrent->HasLegAhead()) AdvanceToNext();
  } else {
    PlayCue(Cue(row, 1), kAtOnce);
  }
  check.Count = std::min(check.Count + 1, 4);
  check.LastTime = fNow;
}

void CTraining::ReactFarOff(CueRow row) {
  CheckRecord& check = Checks[size_t(row)];
  check.Count = std::min(check.Count + 1, 2);
  PlayCue(Cue(row, check.Count), kInterrupt);
  if (check.Count == 2 && !bTakenOver) {
    bTakenOver = 1;
    fTakenOverTime = fNow;
  }
  check.LastTime = fNow;
}

void CTraining::ReactFarAbove() {
  CheckRecord& check = Checks[kFarAboveRow];
  check.Count = std::min(check.Count + 1, 2);
  if (check.Count == 2 && !bTakenOver) {
    PlayCue(Cue(kFarAboveRow, 2), kInterrupt);
    bTakenOver = 1;
    fTakenOverTime = fNow;
  }
}

// Above, below and too slow step through their cues 1..5, where cue 5 is
// the first entry of the next row.
void CTraining::ReactStepping(CueRow row) {
  CheckRecord& check = Checks[size_t(row)];
  check.Count = check.Count == 5 ? 1 : check.Count + 1;
  PlayCue(CueTable[size_t(row * kCuesPerRow + check.Count)], kAtOnce);
  check.LastTime = fNow;
}

void CTraining::ReactTooFast() {
  CheckRecord& check = Checks[kTooFastRow];
  check.Count = check.Count <= 1 ? 1 : check.Count + 1;
  PlayCue(Cue(kTooFastRow, check.Count), kAtOnce);
  check.LastTime = fNow;
}

void CTraining::CheckDeviation() {
  if (!pCurrent || bCoachOff) return;
  const float* tol = pCurrent->Tol;
  // 25 seconds after a take-over the lesson ends; its end cue is the last
  // the coach speaks.
  if (bTakenOver && bEndAfterTakeOver && fNow > fTakenOverTime + kTakeOverEnd) {
    bLessonOver = 1;
    PlayCue(Cue(kLessonEndRow, 1), kInterrupt);
    pPlane->bInputLocked = 0;
    return;
  }
  // A waypoint's calls come before any warning about the leg they begin:
  // the coach waits while they are queued or speaking, since a far-off
  // warning stops the voices and empties the queue, and a trainee who has
  // not yet heard "Turn crosswind." is soon far off the crosswind leg.
  if (WaypointCallsPending()) return;
  // Each finding: the deviation flag, and the row's reaction when due.
  auto found = [this](CueRow row, auto react) {
    bDeviation = 1;
    if (Due(row)) react();
  };
  const float side = CurrentLeg.Side, vertical = CurrentLeg.Vertical;
  auto clear = [this](CueRow a, CueRow b) { Checks[size_t(a)].Count = Checks[size_t(b)].Count = 0; };

  if (side > tol[11]) found(kFarRightRow, [&] { ReactFarOff(kFarRightRow); });
  else if (side > tol[10]) found(kRightRow, [&] { ReactLeftRight(kRightRow); });
  else clear(kRightRow, kFarRightRow);
  if (side < -tol[11]) found(kFarLeftRow, [&] { ReactFarOff(kFarLeftRow); });
  else if (side < -tol[10]) found(kLeftRow, [&] { ReactLeftRight(kLeftRow); });
  else clear(kLeftRow, kFarLeftRow);

  if (vertical > tol[6]) found(kFarAboveRow, [&] { ReactFarAbove(); });
  else if (vertical > tol[4]) found(kAboveRow, [&] { ReactStepping(kAboveRow); });
  else clear(kAboveRow, kFarAboveRow);
  if (vertical < -tol[7]) found(kFarBelowRow, [&] { ReactFarOff(kFarBelowRow); });
  else if (vertical < -tol[5]) found(kBelowRow, [&] { ReactStepping(kBelowRow); });
  else clear(kBelowRow, kFarBelowRow);

  if (fKnots > tol[0] + tol[1]) found(kTooFastRow, [&] { ReactTooFast(); });
  else if (fKnots < tol[0] - tol[2]) found(kTooSlowRow, [&] { ReactStepping(kTooSlowRow); });
  else Checks[kTooFastRow].LastTime = Checks[kTooSlowRow].LastTime = fNow;

  CheckRecord& praise = Checks[kPraiseRow];
  if (Seconds() > int32_t(praise.LastTime) + praise.Interval) {
    praise.LastTime = fNow;
    ++praise.Count;
    praise.Interval = praise.Count * kPraiseStep;
    if (praise.Count > 4) praise.Count = 1;
    PlayCue(Cue(kPraiseRow, praise.Count), kQueued);
  } else if (bDeviation) {
    bDeviation = 0;
    praise.Interval = kPraiseAfterWarning;
    praise.Count = 0;
    praise.LastTime = fNow;
  }
}
