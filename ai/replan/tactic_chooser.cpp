// The tactic chooser: each tactic's score is the weighted sum of sixteen
// situation inputs plus the bars of tactics that cannot run now; the
// highest score wins, the lower code on equal scores.

#include <algorithm>
#include <cmath>

#include "ai/pilot/ai_pilot.h"
#include "ai/replan/replan_steps.h"
#include "ai/steering/control_limits.h"
#include "ai/steering/steering_math.h"
#include "ai/tuning/tactic_weights.h"
#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;
using steering::Clamp1;

namespace {

constexpr float kNoTargetDistance = 999999;
constexpr float kTargetRange = 100000;     // ft: tactics 1..4 need a target within it
constexpr float kEngagedRange = 50000;     // ft: energy, angle and partner inputs count within it
constexpr float kBarred = -9999.9f;
constexpr float kNotTheWaypoints = 9999;
constexpr int32_t kMinRounds = 20;
constexpr float kGroundWarning = 20;       // s
constexpr float kStrikeRange = 10000;      // ft
constexpr int32_t kLastWaypoint = CAIPilot::kNumWaypoints - 1;

float Distance(const Vec3& a, const Vec3& b) { return Vec3Length(Minus(a, b)); }

// The inputs that do not depend on the tactic scored.
struct Situation {
  // Starts at zero, so an input whose condition fails adds nothing to any tactic's score.
  float x[CAIPilot::kNumInputs] = {};
  float targetDistance = kNoTargetDistance;
  bool bingo = false;
};

float Energy(const CPlaneObject& p) { return p.fAltitude * kGravity + p.fSpeed * p.fSpeed; }

Situation Assess(const CAIPilot& pilot, CPlaneObject& plane) {
  Situation s;
  const CPlaneObject* target = pilot.pTarget;
  const float D = target ? Distance(target->vPosition, plane.vPosition) : kNoTargetDistance;
  const bool engaged = target && D < kEngagedRange;
  s.targetDistance = D;
  float* x = s.x;
  x[kInputConstant] = 1;
  x[kInputAggression] = pilot.fAggression < 0 ? 10 * pilot.fAggression : pilot.fAggression;
  // The factor is 1/320000: at equal altitude, 600 ft/s against 200 ft/s gives (360000 - 40000) /
  // 320000 = 1.
  if (engaged) x[kInputEnergy] = Clamp1((Energy(plane) - Energy(*target)) * 0.000003125f);
  s.bingo = plane.fFuel + plane.fExtFuel < pilot.fBingoFuel;
  x[kInputBingo] = s.bingo ? 1.0f : 0.0f;
  const bool stores = plane.nBombs > 0 || plane.nRockets > 0 || plane.nNapalm > 0;
  // Any store on board, or fewer than 20 rounds, gives -1. Without stores, 20 rounds give 0, 30
  // give 0.5 and 40 give 1.
  x[kInputGuns] = stores || plane.nAmmo < kMinRounds ? -1.0f : Clamp1(float(plane.nAmmo - kMinRounds) * 0.05f);
  x[kInputDamage] = Clamp1(plane.fDamage / RaiseDamageLimit(plane));
  // Skill 1 gives -1, 2.5 gives 0 and 4 gives 1.
  x[kInputSkill] = Clamp1((plane.fSkill - 2.5f) * 2 / 3);
  if (target && D < kTargetRange) x[kInputRange] = Clamp1((pilot.fRangeRef - D) * pilot.fRangeGain);
  if (engaged) {
    const Vec3 u = Unit(Minus(target->vPosition, plane.vPosition));
    // Before clamping, the sum is 2 when the plane sits behind the target with both noses along
    // the line, 0 when they meet head-on and -2 when the target is on its tail.
    x[kInputAngle] = Clamp1(Vec3Dot(Row(plane.mOrient, 0), u) + Vec3Dot(Row(target->mOrient, 0), u));
  }
  // Rates how near the formation reference is to the target: 1 on top of it, 0 at 50000 ft,
  // negative beyond.
  if (engaged && pilot.pFormationRef)
    x[kInputPartner] = Clamp1((kEngagedRange - Distance(pilot.pFormationRef->vPosition, target->vPosition)) * 0.00002f);
  // Rises as the ground nears: 0.25 at 20 s, 0.5 at 10 s, 1 at 5 s. The floor on the divisor
  // prevents division by zero.
  if (pilot.fTimeToGround <= kGroundWarning) x[kInputGround] = Clamp1(5 / std::max(pilot.fTimeToGround, 1e-8f));
  // A strike point within 1 ft of the origin counts as not set.
  if (Vec3Length(pilot.vStrikePoint) > 1)
    x[kInputStrikePoint] = Clamp1((kStrikeRange - Distance(plane.vPosition, pilot.vStrikePoint)) * 0.0001f);
  return s;
}

// These range tests, like those in StartingScore, depend on the order of the tactic codes;
// renumbering them would change which tactics are barred.
bool OnlyFromAWaypoint(int32_t c) {
  return c == CAIPilot::kOrbit || (c >= CAIPilot::kRoute && c <= CAIPilot::kLanding);
}

// The bars and penalties of a tactic that cannot run now.
float StartingScore(const CAIPilot& pilot, const CPlaneObject& plane, int32_t c, float targetDistance) {
  float score = 0;
  const bool needsTarget = c >= CAIPilot::kAttack && c <= CAIPilot::kExtend;
  // The bar is a low start, not an exclusion, and it adds to the waypoint penalties: formation
  // without a reference, when the waypoint does not ask for it, starts at -9999.9 - 9999 =
  // -19998.9.
  if ((needsTarget && (!pilot.pTarget || targetDistance > kTargetRange)) ||
      (c == CAIPilot::kFormation && !pilot.pFormationRef) || (c == CAIPilot::kFollowLeader && !plane.pLeader))
    score = kBarred;
  if (OnlyFromAWaypoint(c) && c != pilot.nWaypointTactic) score -= kNotTheWaypoints;
  if (c >= CAIPilot::kStrike && pilot.nWaypointTactic < CAIPilot::kStrike) score -= kNotTheWaypoints;
  return score;
}

float Score(const CAIPilot& pilot, const CPlaneObject& plane, const Situation& s, int32_t c, int32_t persisting) {
  float x[CAIPilot::kNumInputs];
  std::copy(std::begin(s.x), std::end(s.x), x);
  // Pulling off counts as matching a strike waypoint, so the plane keeps that weight after it
  // leaves the dive.
  const bool waypointMatch =
      c == pilot.nWaypointTactic || (c == CAIPilot::kPullOff && pilot.nWaypointTactic == CAIPilot::kStrike);
  x[kInputWaypointMatch] = waypointMatch ? 1.0f : 0.0f;
  x[kInputOrder] = c == pilot.nOrderedTactic ? 1.0f : 0.0f;
  x[kInputPersistence] = c == persisting ? 1.0f : 0.0f;
  float score = StartingScore(pilot, plane, c, s.targetDistance);
  for (int32_t j = 0; j < CAIPilot::kNumInputs; ++j) score += pilot.fTacticWeights[j][c] * x[j];
  return score;
}

}  // namespace

void ChooseTactic(CAIPilot& pilot, CPlaneObject& plane) {
  const Situation s = Assess(pilot, plane);
  if (s.bingo) pilot.nWaypoint = kLastWaypoint;
  // Read before nTactic is overwritten, so the tactic now being flown gets the persistence weight.
  const int32_t persisting = pilot.nTactic;
  int32_t winner = 0;
  float best = 0;
  for (int32_t c = 0; c < CAIPilot::kNumTactics; ++c) {
    const float score = Score(pilot, plane, s, c, persisting);
    // Code 0 seeds the best score, so a winner exists even when all scores are negative. The
    // strict comparison keeps the lower code on a tie.
    if (c == 0 || score > best) {
      best = score;
      winner = c;
    }
  }
  // When short of fuel, the scores are set aside and the last waypoint's tactic is taken even if
  // it was barred above.
  pilot.nTactic = s.bingo ? pilot.aWaypoints[kLastWaypoint].nTactic : winner;
}
