#pragma once
// The think cycles of the pilot classes. Every class but the second F-86
// entry runs the common cycle with the values that set it apart; the second
// F-86 entry has a cycle of its own.

#include <cstdint>

class CAIPilotTactics;
class CPlaneObject;

struct ThinkTraits {
  float attackSpeed;         // ft/s, written into fAttackSpeed at each call
  bool multiEngine;          // aimed turret fire; the attack run for tactics 12 and 13
  int32_t leaderLossSteps;   // destroyed leaders passed over in one call
  float steeringPointReach;  // ft: the follow-the-leader point is clipped at this distance
};

// The common cycle: re-plan count, leader loss, gun test, tactic dispatch,
// the leader's throttle limit.
void RunThinkCycle(CAIPilotTactics& pilot, CPlaneObject& plane, const ThinkTraits& traits);

// The second F-86 entry's cycle: vector mode far from the camera plane, no
// leader loss or gun test, the autopilot and station keeping on the leader.
void RunSecondF86Cycle(CAIPilotTactics& pilot, CPlaneObject& plane);

// A plane is destroyed once its damage exceeds its damage limit.
bool IsDestroyed(const CPlaneObject& plane);
