/*
 * Ages the view lock, then settles the target before the tactic, because the tactic scores read
 * pTarget.
 */
#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/replan/replan_steps.h"

namespace {

constexpr int32_t kMaxLockCount = 30;

}  // namespace

void CAIPilotTactics::Replan(CPlaneObject& plane) {
  nLockCount = std::clamp(nLockCount - 1, 0, kMaxLockCount);
  ScoreEnemies(*this, plane);
  FollowWaypoints(*this, plane);
  ChooseTarget(*this, plane);
  ChooseTactic(*this, plane);
}
