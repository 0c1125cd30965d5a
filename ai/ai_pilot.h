#pragma once
// The AI pilot of an aircraft. Every aircraft of a flight has one, the
// player's too; it flies the aircraft while the plane's fControlMode is
// below 1.0: Think runs once per integration step and writes fStickX,
// fStickY, fThrottle, fRudder and AIOutput.

#include <cstdint>

#include "core/vec3.h"

class CPlaneObject;

// A leg of the AI pilot's mission: its tactic, a point or another aircraft
// to reach, eight tactic parameters and two messages posted on arrival
// (class negative: none).
struct AIWaypoint {
  int32_t Tactic = -1;
  int32_t Kind = -1;        // 0 a point, 1 another aircraft
  int32_t TargetSlot = -1;  // for kind 1
  float Radius = 0;         // arrival distance, feet
  double X = 0, Y = 0, Z = 0;
  double Param[8] = {};
  int32_t Msg1Value2 = 0, Msg2Value2 = 0, Msg1Value1 = 0, Msg2Value1 = 0;
  int32_t Msg1Id = -1, Msg2Id = -1, Msg1Class = -1, Msg2Class = -1;
};

// A point of the AI pilot's route: position (feet), speed (miles per hour)
// and a message posted on arrival (class negative: none).
struct AIRoutePoint {
  float X = 0, Y = 0, Z = 0;
  float Speed = 0;
  int32_t MsgClass = -1, MsgId = -1, MsgValue1 = 0, MsgValue2 = 0;
};

// The three control settings that the steering laws return.
struct SteerResult {
  float stickX, stickY, throttle;
};

class CAIPilot {
 public:
  static constexpr int32_t kNumSlots = 16;
  static constexpr int32_t kNumWaypoints = 10;
  static constexpr int32_t kNumRoutePoints = 100;
  static constexpr int32_t kNumRoles = 8;  // roles 1..7
  static constexpr int32_t kStartTacticState = 11;

  // Virtual so that the plane can delete a pilot of any type through this
  // interface.
  virtual ~CAIPilot() = default;
  virtual void Think(CPlaneObject* plane) = 0;

  // Flies the plane straight and level from where it points now: wings
  // level, no climb or sink.
  void FlyLevel(CPlaneObject* plane);

  // The plane of each mission slot (null for an empty slot), written by the
  // flight builder.
  CPlaneObject* apSlotPlane[kNumSlots] = {};
  // Seconds before the plane's path meets the ground, 0.001..100: estimated
  // by the plane once a frame and counted down by each step.
  float fTimeToGround = 100.0f;
  // Target-lock counter, 0..30; set to 30 when the human plane is hit.
  int32_t nLockCount = 0;
  // Pitch integrator of the pursuit autopilot, within -1..1, and its gain.
  float fPitchIntegral = 0;
  float fPitchIntegralGain = 0;

  // The mission, written by the flight builder: waypoints, route, the first
  // tactic and its state, the aircraft's place in its flight, the two tuning
  // parameters, the related aircraft by role and the escorted aircraft.
  AIWaypoint Waypoints[kNumWaypoints];
  int32_t NumRoutePoints = 0;
  AIRoutePoint Route[kNumRoutePoints];
  int32_t RouteIndex = 0;
  int32_t PendingTactic = -1;
  int32_t TacticState = 0;
  int32_t FlightNumber = 1;
  int32_t FormationSlot = 3;
  float fParamF = 0;
  int32_t ParamI = 0;
  CPlaneObject* apRelated[kNumRoles] = {};
  CPlaneObject* pEscort = nullptr;
  // The first tactic's parameters (orbit 0, reference 6, approach 8,
  // manoeuvre 9, attack 12).
  float OrbitValues[8] = {};
  int32_t ReferenceSlot = -1;
  CPlaneObject* pReferencePlane = nullptr;
  float ReferenceOffsets[3] = {};
  float ApproachValues[6] = {};
  float ManoeuvreValues[6] = {};
  int32_t ManoeuvreCount = 0;
  float AttackValues[6] = {};
  int32_t AttackWeapon = 0;  // 0 bombs, 1 rockets, 2 napalm, 3 guns

  // What the plane's commands and nav-point jumps set: the waypoint being
  // flown, the tactic in force and its partner, and the frames before an
  // attack starts (counted down by the pilot).
  int32_t CurrentWaypoint = 0;
  int32_t CurrentTactic = -1;
  CPlaneObject* pTacticPartner = nullptr;
  int32_t AttackCountdown = 0;

  // Steering primitives: SteerToward flies the plane toward a moving point
  // and, close to it, matches the reference axes; it returns stick x, stick
  // y and throttle and writes the rudder and brakes itself. LevelOff holds
  // wings and nose level.
  SteerResult SteerToward(CPlaneObject& plane, const Vec3& point, const Vec3& pointVelocity, const Vec3& refForward,
                          const Vec3& refRight);
  void LevelOff(CPlaneObject& plane);

  // Route and formation flying (tactics 5 and 6), the landing pattern
  // (tactic 9), orbit (0), take-off (8), the dive attack and the level
  // bombing run (12 and 13).
  void FlyRoute(CPlaneObject& plane);
  void FlyFormation(CPlaneObject& plane);
  void FlyLandingPattern(CPlaneObject& plane);
  void Orbit(CPlaneObject& plane);
  void TakeOff(CPlaneObject& plane);
  void ReleaseStores(const Vec3& strikePoint, const Vec3& strikeDir, CPlaneObject& plane, int32_t weaponKind);
  void AttackRun(const Vec3& strikePoint, const Vec3& strikeDir, CPlaneObject& plane, int32_t weaponKind);

  // The route: up to 100 points with a speed (mph) and a message each
  // (class negative: none), the number in use and the point flown to.
  Vec3 vRoutePoint[kNumRoutePoints] = {};
  float fRouteSpeed[kNumRoutePoints] = {};
  int32_t nRouteMsgClass[kNumRoutePoints] = {};
  int32_t nRouteMsgId[kNumRoutePoints] = {};
  int32_t nRouteMsgValue1[kNumRoutePoints] = {};
  int32_t nRouteMsgValue2[kNumRoutePoints] = {};
  int32_t nRouteCount = 0;
  int32_t nRouteIndex = 0;

  // Planes related by the mission slot (roles 1..7), the formation
  // reference slot and the station offset (forward, right, down along the
  // own heading), the place in the flight and the fuel reserve.
  CPlaneObject* apRolePlane[kNumRoles] = {};
  int32_t nFormationSlot = -1;
  Vec3 vFormationOffset{0, 0, 0};
  int32_t nFlightPos = 1;
  float fBingoFuel = 1.0f;
  int32_t nTacticTimer = -1;

  // Tactic parameters: orbit, take-off, landing and strike.
  Vec3 vOrbitCentre{0, 0, 0};
  float fOrbitDirX = 1, fOrbitDirY = 0;
  float fOrbitSpeed = 0;  // mph
  float fOrbitLoad = 0;   // g
  float fOrbitPeriod = 0;  // s
  Vec3 vTakeOffPoint{0, 0, 0};
  Vec3 vTakeOffDir{0, 0, 0};
  Vec3 vLandingPoint{0, 0, 0};
  Vec3 vRunwayDir{1, 0, 0};
  int32_t nLandingStep = -1;
  Vec3 vStrikePoint{0, 0, 0};
  Vec3 vStrikeDir{0, 0, 0};
  int32_t nWeaponKind = 0;

  // Tuning of the landing pattern, the take-off law and the weapon run.
  float fRunInSpeed = 365, fPatternSpeed = 250, fFinalSpeed = 180;
  float fTurnInset = 1, fDriftLead = 4, fPatternRadius = 4000, fPatternHeight = 800;
  float fBreakDelay = 5, fBreakInterval = 3;
  float fTkoSpeedGain = 0.05f, fTkoAccelDamp = 0.03f, fTkoLatGain = 0.25f, fTkoRollRateGain = 0.5f;
  float fTkoRollGain = 1, fTkoPitchGain = 4, fTkoPitchInteg = 0.001f, fTkoPitchRateGain = 1.01f;
  float fTkoBetaGain = 1, fTkoYawRateGain = 1, fTkoBetaInteg = 0.01f, fTkoThrottleGain = 0.01f;
  float fTkoAlignGain = 5;
  float fStrikeSpeedLimit = 400, fBombLead = 500, fStrikeRollDamp = 0.001f;

  // Working state of the landing pattern (the break, the landing roll and
  // the vector-mode aim of the previous call) and the take-off law's
  // integrators.
  float fBreakTime = 0;
  Vec3 vBreakCentre{0, 0, 0};
  Vec3 vRollOutPoint{0, 0, 0};
  Vec3 vParkPoint{0, 0, 0};
  float fRollOutDist = 0;
  float fParkDist = 0;
  int32_t bTaxiing = 0;
  int32_t bRollOutSet = 0;
  int32_t bParked = 0;
  Vec3 vPrevBodyAim{0, 0, 0};
  float fTkoPitchTrim = 0;
  float fTkoRudderTrim = 0;
};
