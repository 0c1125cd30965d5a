#pragma once
// The flying routines every AI pilot class shares. The pilot's record
// (sim/plane/ai_pilot.h) holds its tuning, flight plan and state; the classes
// of ai/pilot/pilot_classes.h derive from this one, and their think cycles
// re-plan every so many calls, take over the plan of a destroyed leader,
// fire the guns when the target lies in the gun cone and run the routine of
// the current tactic state, which writes the plane's stick, rudder and
// throttle.

#include <cstdint>

#include "core/vec3.h"
#include "sim/plane/ai_pilot.h"

// The three control settings that the steering laws return.
struct SteerResult {
  float stickX, stickY, throttle;
};

class CAIPilotTactics : public CAIPilot {
 public:
  // Re-planning (ai/replan): target, waypoint progress with its messages,
  // and the tactic chosen by the weighted chooser.
  void Replan(CPlaneObject& plane);

  // Steering primitives (ai/steering).
  SteerResult SteerToward(CPlaneObject& plane, const Vec3& point, const Vec3& pointVelocity, const Vec3& refForward,
                          const Vec3& refRight);
  void LevelOff(CPlaneObject& plane) override;
  void ClimbOut(CPlaneObject& plane) override;
  void PullOffTarget(CPlaneObject& plane);
  void HoldStation(CPlaneObject& plane);

  // Attack and evasion (ai/combat). Attack without a target levels off.
  void Attack(CPlaneObject& plane, CPlaneObject* target);
  SteerResult AttackPass(CPlaneObject& plane, const Vec3& point, const Vec3& pointVelocity, const Vec3& refForward,
                         const Vec3& refRight);
  void BreakAway(CPlaneObject& plane);
  void Extend(CPlaneObject& plane);

  // Route and formation, orbit, take-off, landing pattern and ground attack.
  void FlyRoute(CPlaneObject& plane);
  void FlyFormation(CPlaneObject& plane);
  void Orbit(CPlaneObject& plane);
  void TakeOff(CPlaneObject& plane);
  void FlyLandingPattern(CPlaneObject& plane);
  void ReleaseStores(const Vec3& strikePoint, const Vec3& strikeDir, CPlaneObject& plane, int32_t weaponKind);
  void AttackRun(const Vec3& strikePoint, const Vec3& strikeDir, CPlaneObject& plane, int32_t weaponKind);
};
