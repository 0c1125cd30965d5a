// The ground-attack lessons' range: impacts scored against the two training
// targets, and the stores loaded again on request.

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "render/model/model_instance.h"
#include "sim/plane/plane_object.h"
#include "sim/training/lessons/ground_attack_lessons.h"
#include "sim/training/range_targets.h"
#include "sim/training/training.h"

namespace {

constexpr float kScoreDelay = 5.0f;
constexpr float kTargetRadius = 75.0f;
constexpr float kScoredRange = kFeetPerMile;

// First of a run of consecutive parts, one per store: bombs use 34 and 35, rockets 20 to 27,
// napalm 32 and 33.
constexpr int32_t kBombPart = 34, kRocketPart = 20, kNapalmPart = 32;

double DistanceTo(const double (&target)[3], const Vec3& at) {
  const double dx = at.x - target[0], dy = at.y - target[1], dz = at.z - target[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The distance beyond the target's edge picks the score: the nearer, the
// better the cue; a distance equal to a threshold scores nothing.
int32_t ImpactScoreCue(const std::array<float, 4>& t, float d, const std::array<int32_t, 5>& cues) {
  // The thresholds must fall from t[0] to t[3]. With 1000, 500, 200 and 50, a distance of 300 lies
  // between t[2] and t[1] and gives cues[1], the same cue as 700.
  if (d > t[0]) return cues[0];
  if ((d > t[1] && d < t[0]) || (d > t[2] && d < t[1])) return cues[1];
  if (d > t[3] && d < t[2]) return cues[2];
  if (d < t[3]) return cues[3];
  return -1;
}

}  // namespace

void CTraining::ScoreImpact() {
  if (NumImpacts == 0) return;
  float first = -1;
  for (const Impact& impact : Impacts) {
    if (impact.Time != -1 && (first == -1 || impact.Time < first)) first = impact.Time;
  }
  // The wait runs from the earliest pending impact, and then all pending ones are scored together:
  // with impacts at 100 and 103 s, both are scored once the time passes 105.
  if (!(fNow > first + kScoreDelay)) return;
  const std::array<int32_t, 5> cues{Cue(kScoreRow, 0), Cue(kScoreRow, 1), Cue(kScoreRow, 2), Cue(kScoreRow, 3), -1};
  for (Impact& impact : Impacts) {
    if (impact.Time == -1) continue;
    const double nearest = std::min(DistanceTo(kRangeTargets[0], impact.Position), DistanceTo(kRangeTargets[1], impact.Position));
    // A hit within the radius counts as 0: 60 ft from the centre gives 0, 200 ft gives 125.
    const float d = float(std::max(nearest - kTargetRadius, 0.0));
    if (d < kScoredRange) PlayCue(ImpactScoreCue(Thresholds, d, cues), kQueued);
    // Frees the entry even when the impact was too far off to earn a cue.
    impact.Time = -1;
  }
  NumImpacts = 0;
}

// Loads the lesson's store kind again when the plane has none of it left,
// on its hard points, with the stores shown on the model.
void CTraining::Rearm() {
  if (!IsGroundAttackLesson()) return;
  CPlaneObject& plane = *pPlane;
  const BombHardPoints& rack = GroundAttackLessonOf(TrainingType).Bombs;
  int32_t count = 0, part = 0;
  Vec3* points = nullptr;
  switch (StoreKind) {
    case kBombs:
      if (plane.nBombs != 0) return;
      count = plane.nBombs = 2;
      // Sets three pairs of points, each 2 further out and 0.1 less in z than the last, though
      // only the first pair is loaded and shown.
      for (int32_t k = 0; k < 3; ++k) {
        const float side = rack.FirstSide + 2 * k;
        const float x = rack.X;
        const float z = rack.FirstZ - 0.1f * k;
        plane.vBombPoints[2 * k] = {x, -side, z};
        plane.vBombPoints[2 * k + 1] = {x, side, z};
      }
      points = plane.vBombPoints;
      part = kBombPart;
      break;
    case kRockets:
      if (plane.nRockets != 0) return;
      count = plane.nRockets = 8;
      // Rails pair up at 10, 12, 14 and 16 to each side, with z going from 2.1 to 1.8; even
      // entries take the negative side.
      for (int32_t k = 0; k < 4; ++k) {
        plane.vRocketRails[2 * k] = {0, -(10.0f + 2 * k), 2.1f - 0.1f * k};
        plane.vRocketRails[2 * k + 1] = {0, 10.0f + 2 * k, 2.1f - 0.1f * k};
      }
      points = plane.vRocketRails;
      part = kRocketPart;
      break;
    case kNapalm:
      if (plane.nNapalm != 0) return;
      count = plane.nNapalm = 2;
      plane.vNapalmPoints[0] = {0, -8, 2.7f};
      plane.vNapalmPoints[1] = {0, 8, 2.7f};
      points = plane.vNapalmPoints;
      part = kNapalmPart;
      break;
    default: return;
  }
  // The counts and points are already set here, so a plane without a model is still armed.
  if (!plane.pModel) return;
  constexpr float kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int32_t i = 0; i < count; ++i) {
    const float offset[3] = {points[i].x, points[i].y, points[i].z};
    plane.pModel->AddPart(part + i);
    plane.pModel->SetPartOffset(part + i, offset);
    plane.pModel->SetPartTransform(part + i, kIdentity[0], kIdentity[1], kIdentity[2]);
  }
}
