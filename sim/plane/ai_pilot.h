#pragma once
// The AI pilot's record: every aircraft of a flight has one, the player's
// too. The simulation keeps it in the plane's pAIPilot and reads and writes
// its fields (the slot table, the waypoints, the orders, the time to the
// ground); the pilot classes of ai/ derive from it and fly the plane. The
// flight builder gets each pilot from the maker the shell installs
// (sim/builder/aircraft_makers.h) and copies the mission slot's flight plan
// into it. While the plane's fControlMode is below 1.0 the plane runs Think
// once per physics sub-step.
//
// Tactic states (nTactic): 0 orbit, 1 and 2 attack, 3 breakaway, 4
// extension, 5 route, 6 formation, 7 follow the leader, 8 take-off, 9
// landing pattern, 10 climb-out, 11 level-off (also every code without a
// routine), 12 and 13 ground attack.
//
// Units: feet, seconds, ft/s, radians; world axes x north, y east, z down.
// In this record -1 marks an unset index or tactic, null an absent plane;
// flags are 0 or 1.

#include <cstdint>

#include "core/mission_slots.h"
#include "core/vec3.h"

class CPlaneObject;

// A waypoint of the flight plan, the mission slot's waypoint record with its
// tactic code translated to a tactic state.
struct AIWaypoint {
  int32_t nTactic = -1;  // tactic wanted from this waypoint on; -1 none
  int32_t nKind = -1;    // 0 reach dPos, 1 reach the plane of slot nSlot
  int32_t nSlot = 0;
  float fRadius = 0.01f;  // arrival radius
  double dPos[3] = {};
  double dParam[8] = {};  // tactic parameters 0..7
  // The two arrival messages; a negative class is no message.
  int32_t nMsgValue2[2] = {};
  int32_t nMsgValue1[2] = {};
  int32_t nMsgId[2] = {};
  int32_t nMsgClass[2] = {};
};

class CAIPilot {
 public:
  static constexpr int32_t kNumSlots = kNumMissionSlots;
  static constexpr int32_t kNumWaypoints = 10;
  static constexpr int32_t kNumRoutePoints = 100;
  // An unset route point k lies kRoutePointSpacing k ft out on every axis
  // and is flown at kUnsetRouteSpeed.
  static constexpr float kRoutePointSpacing = 1000;  // ft
  static constexpr float kUnsetRouteSpeed = 300;     // mph
  static constexpr int32_t kNumRoles = 8;  // roles 1..7; entry 0 is never set
  static constexpr int32_t kNumInputs = 16;
  static constexpr int32_t kNumTactics = 14;
  static constexpr int32_t kNoOrder = 99;
  static constexpr int32_t kLevelOffTactic = 11;
  static constexpr int32_t kStartTacticState = kLevelOffTactic;

  // The tactic states.
  enum Tactic : int32_t {
    kOrbit = 0,
    kAttack = 1,
    kAttackHard = 2,
    kBreakAway = 3,
    kExtend = 4,
    kRoute = 5,
    kFormation = 6,
    kFollowLeader = 7,
    kTakeOff = 8,
    kLanding = 9,
    kClimbOut = 10,
    kLevelOff = 11,
    kStrike = 12,
    kPullOff = 13,
  };

  // The base defaults; the per-type constructors write their tuning over
  // them.
  CAIPilot();
  // Virtual so that the plane can delete a pilot of any class through this
  // base.
  virtual ~CAIPilot() = default;

  // The think cycle of the pilot's class, once per physics sub-step.
  virtual void Think(CPlaneObject* plane) = 0;
  // Flies the plane straight and level; the training instructor calls it
  // while it recovers a plane from a dive toward the ground.
  virtual void LevelOff(CPlaneObject& plane) = 0;
  // Wings level and the nose up, pulling harder the nearer the ground is;
  // the autopilot of a human pilot's plane hands over to it while the plane
  // is about to meet the ground.
  virtual void ClimbOut(CPlaneObject& plane) = 0;

  // Copies the flight plan and the plan-following state of `source` into
  // `destination` (a wingman taking over its destroyed leader's plan); the
  // tuning, the slot table, the take-off point and the counters stay.
  static void CopyFlightPlan(CAIPilot& destination, const CAIPilot& source);

  // Copies the current waypoint's parameters into the fields of the tactic
  // nWaypointTactic: orbit, formation, leader, take-off, landing, strike
  // (which also starts the wait before the dive and chooses the store).
  // Slot numbers outside the slot table name no plane. Re-planning, the
  // flight builder and the nav-point jump run it when a waypoint becomes
  // current.
  void SetUpTactic(CPlaneObject& plane);

  // 1. Tuning, written by the per-type constructors (ai/tuning).
  float fRangeRef = 50000;    // ft, the chooser's range input
  float fRangeGain = 0.00005f;
  float fTacticWeights[kNumInputs][kNumTactics] = {};
  float fPitchIntegralGain = 0;  // the plane's autopilot integrates with it
  float fPitchIntegral = 0;      // within -1..1
  float fPassBankLevel = 0;
  float fPassRollRate = 0;
  float fPassRollAim = 0;
  float fPassPitchRate = 0;
  float fPassPitchAim = 0;
  float fPassYawRate = 0;
  float fPassThrottleGain = 0;
  float fPassThrottleAccel = 0;
  float fPassLead = 0;  // s
  float fPassYawAim = 0;
  float fPassClosure = 0;  // 1/s
  float fStrikeSpeedLimit = 0;  // ft/s
  float fBombLead = 0;          // ft
  float fStrikeRollDamp = 0;
  float fTkoSpeedGain = 0;
  float fTkoAccelDamp = 0;
  float fTkoLatGain = 0;
  float fTkoRollRateGain = 0;
  float fTkoRollGain = 0;
  float fTkoPitchGain = 0;
  float fTkoPitchInteg = 0;
  float fTkoPitchRateGain = 0;
  float fTkoBetaGain = 0;
  float fTkoYawRateGain = 0;
  float fTkoBetaInteg = 0;
  float fTkoThrottleGain = 0;
  float fTkoAlignGain = 0;  // 0: no airborne alignment
  float fRunInSpeed = 0;    // ft/s
  float fPatternSpeed = 0;  // ft/s
  float fFinalSpeed = 0;    // ft/s
  float fTurnInset = 0;     // ft
  float fDriftLead = 0;     // s
  float fPatternRadius = 2640;
  float fPatternHeight = 800;
  float fBreakDelay = 0;     // s
  float fBreakInterval = 0;  // s

  // 2. Flight plan.
  AIWaypoint aWaypoints[kNumWaypoints];
  Vec3 vRoutePoint[kNumRoutePoints];
  float fRouteSpeed[kNumRoutePoints] = {};  // mph
  int32_t nRouteMsgClass[kNumRoutePoints] = {};  // negative: no message
  int32_t nRouteMsgId[kNumRoutePoints] = {};
  int32_t nRouteMsgValue1[kNumRoutePoints] = {};
  int32_t nRouteMsgValue2[kNumRoutePoints] = {};
  int32_t nRouteCount = 0;  // 0: no route
  int32_t nRouteIndex = 0;  // the point being flown to

  // 3. Links to planes.
  CPlaneObject* apSlotPlane[kNumSlots] = {};
  CPlaneObject* apRolePlane[kNumRoles] = {};
  CPlaneObject* pFormationRef = nullptr;
  int32_t nFormationSlot = 0;
  Vec3 vFormationOffset{0, 0, 0};  // forward, right, down along the own heading
  CPlaneObject* pAssignedTarget = nullptr;
  CPlaneObject* pTarget = nullptr;
  CPlaneObject* pScoredTarget = nullptr;

  // 4. Mission values.
  int32_t nFlightPos = 1;  // 1 leads the flight
  float fAggression = 0;
  float fBingoFuel = 1.0f;

  // 5. Tactic parameters.
  Vec3 vOrbitCentre{0, 0, 15000};
  float fOrbitSpeed = 300;  // mph
  float fOrbitDirX = 0.7071f;
  float fOrbitDirY = 0.7071f;
  float fOrbitLoad = 1.2f;
  float fOrbitPeriod = 480;  // s
  Vec3 vTakeOffPoint{0, 0, 0};
  Vec3 vTakeOffDir{0, 0, 0};
  Vec3 vLandingPoint{0, 0, 0};
  Vec3 vRunwayDir{0, 0, 0};
  int32_t nLandingStep = 0;
  Vec3 vStrikePoint{0, 0, 0};
  Vec3 vStrikeDir{0, 0, 0};
  int32_t nWeaponKind = 0;  // 0 bombs, 1 rockets, 2 napalm, 3 guns

  // 6. Cycle state.
  int32_t nReplanCount = 0;
  int32_t nReplanPeriod = 60;
  int32_t nTactic = 0;
  int32_t nWaypointTactic = 0;
  int32_t nOrderedTactic = kNoOrder;
  int32_t nWaypoint = 0;
  int32_t nTacticTimer = -1;  // -1 none
  int32_t nLockCount = 0;     // 0..30
  float fAttackSpeed = 530;   // ft/s
  // Seconds before the plane's path meets the ground, 0.001..100: estimated
  // by the plane once a frame and counted down by each sub-step.
  float fTimeToGround = 100.0f;
  // 1 while the plane stays within the last waypoint's arrival condition
  // after arriving there, so that its messages go once per arrival.
  int32_t bAtLastWaypoint = 0;

  // 7. Working state of the routines.
  Vec3 vRouteDir{0, 0, -1};  // route following
  float fTkoPitchTrim = 0;
  float fTkoRudderTrim = 0;
  float fBreakTime = 0;  // landing pattern
  Vec3 vBreakCentre{0, 0, 0};
  Vec3 vRollOutPoint{0, 0, 0};
  Vec3 vParkPoint{0, 0, 0};
  float fRollOutDist = 0;
  float fParkDist = 0;
  int32_t bTaxiing = 0;
  int32_t bRollOutSet = 0;
  int32_t bParked = 0;
  Vec3 vPrevBodyAim{0, 0, 0};
};
