// The scoring pass over the enemies and the choice of the target.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/replan/replan_steps.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;

namespace {

// Just below kPenalty, so a newcomer carrying a penalty normally cannot beat even an empty field.
constexpr float kNoScore = 9999999;
constexpr float kHoldRange = 10000;   // ft: the present target starts as the best within it
constexpr float kPenalty = 10000000;
constexpr float kWorstWinner = 100000;
constexpr float kPreviousWinnerShare = 0.9f;
constexpr float kClosureWeight = 10;
constexpr int32_t kLockedCount = 30;
constexpr float kMinFlyingAltitude = 50, kMinFlyingSpeed = 135;
constexpr float kWidestView = -0.98f, kAllRoundView = -0.866f;
constexpr GameModeId kAllRoundModes[2] = {kCustomCombatMode, kModemMode};
constexpr float kAbsentDistance = 999999.875f;

float Distance(const CPlaneObject& a, const CPlaneObject& b) { return Vec3Length(Minus(a.vPosition, b.vPosition)); }

bool IsCandidate(const CPlaneObject& q, int32_t slot, const CPlaneObject& plane) {
  // A plane parked low and slow fails the altitude-or-speed test; either one above its minimum is
  // enough. Damage equal to strength still passes.
  return q.nPlaneId == slot && IsEnemyOf(q, plane) &&
         (q.fAltitude > kMinFlyingAltitude || q.fSpeed > kMinFlyingSpeed) && q.fStrength >= q.fDamage;
}

// Returns the lowest cosine off the view axis that still counts as seen, so a lower value means a
// wider view. With no lock, skill 3 gives -0.866 and skill 2 gives -0.289; ten lock counts bring
// skill 2 to -0.866 as well. The all-round modes ignore skill.
float ViewThreshold(const CAIPilot& pilot, const CPlaneObject& plane) {
  const GameModeId mode = plane.pGame ? plane.pGame->GameMode : kCareerMode;
  const bool allRound = mode == kAllRoundModes[0] || mode == kAllRoundModes[1];
  const float t = allRound ? kAllRoundView : (3 - plane.fSkill) * 0.577f + kAllRoundView;
  return std::max(t - 0.0577f * float(pilot.nLockCount), kWidestView);
}

// Penalties for a candidate hidden by the cloud deck.
float CloudPenalty(const CPlaneObject& plane, const CPlaneObject& q) {
  const CGame* game = plane.pGame;
  if (!game || !game->bClouds) return 0;
  const float h = plane.fAltitude, hq = q.fAltitude;
  // The three cases exclude each other, so at most one penalty is added. Inside the deck it falls
  // on every candidate, whatever its height.
  float penalty = 0;
  if (game->CloudBase < h && h < game->CloudTop) penalty += kPenalty;
  if (h < game->CloudBase && hq > game->CloudBase) penalty += kPenalty;
  if (h > game->CloudTop && hq < game->CloudTop) penalty += kPenalty;
  return penalty;
}

float Score(const CAIPilot& pilot, const CPlaneObject& plane, const CPlaneObject& q, float threshold) {
  const Vec3 d = Minus(q.vPosition, plane.vPosition);
  const float r = std::max(Vec3Length(d), 1e-8f);
  const Vec3 u = Times(d, 1 / r);
  // The view axis is tilted up from the nose by half the plane's down axis, about 27 degrees.
  const Vec3 view = Unit(Minus(Row(plane.mOrient, 0), Times(Row(plane.mOrient, 2), 0.5f)));
  float s = r;
  if (Vec3Dot(u, view) < threshold) s += kPenalty;
  s += CloudPenalty(plane, q);
  // Positive when the range opens. A candidate at 8000 ft closing at 300 ft/s scores 8000 - 3000 =
  // 5000, or 4500 if it won the last pass.
  s += kClosureWeight * Vec3Dot(Minus(q.vVelocity, plane.vVelocity), u);
  if (&q == pilot.pScoredTarget) s *= kPreviousWinnerShare;
  return s;
}

}  // namespace

bool IsEnemyOf(const CPlaneObject& other, const CPlaneObject& plane) { return other.nSide != plane.nSide; }

void ScoreEnemies(CAIPilot& pilot, const CPlaneObject& plane) {
  float best = kNoScore;
  CPlaneObject* winner = nullptr;
  CPlaneObject* target = pilot.pTarget;
  if (target && IsEnemyOf(*target, plane) && Distance(*target, plane) < kHoldRange &&
      target->fStrength > target->fDamage) {
    // The present target, still the one chosen at the last re-plan, enters at its bare distance
    // without view or cloud penalties. At 6000 ft, a rival must score below 6000 to replace it.
    best = Distance(*target, plane);
    winner = target;
  }
  const float threshold = ViewThreshold(pilot, plane);
  for (int32_t i = 0; i < CAIPilot::kNumSlots; ++i) {
    CPlaneObject* q = pilot.apSlotPlane[i];
    if (!q || !IsCandidate(*q, i, plane)) continue;
    const float s = Score(pilot, plane, *q, threshold);
    if (s < best) {
      best = s;
      winner = q;
      // The lock is renewed only when a candidate beats the best so far; otherwise Replan lets it
      // run down by one a call.
      pilot.nLockCount = kLockedCount;
    }
  }
  // A penalised winner ends here: even with the 0.9 share it stays near 9000000, far over the
  // limit.
  pilot.pScoredTarget = best > kWorstWinner ? nullptr : winner;
}

void ChooseTarget(CAIPilot& pilot, const CPlaneObject& plane) {
  // A reference, so clearing it drops the destroyed target from the pilot for good.
  CPlaneObject*& assigned = pilot.pAssignedTarget;
  if (assigned && assigned->fStrength < assigned->fDamage) assigned = nullptr;
  CPlaneObject* mission = assigned && IsEnemyOf(*assigned, plane) ? assigned : nullptr;
  const float dA = mission ? Distance(*mission, plane) : kAbsentDistance;
  const float dS = pilot.pScoredTarget ? Distance(*pilot.pScoredTarget, plane) : kAbsentDistance;
  // With the mission target at 12000 ft, an enemy at 7000 ft leaves the mission in place (6000 <
  // 7000), while one at 6000 ft takes over. With neither, the mission branch yields null.
  pilot.pTarget = 0.5f * dA < dS ? mission : pilot.pScoredTarget;
}
