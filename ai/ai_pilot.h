#pragma once
// The AI pilot of an aircraft. Every aircraft of a flight has one, the
// player's too; it flies the aircraft while the plane's fControlMode is
// below 1.0: Think runs once per integration step and writes fStickX,
// fStickY, fThrottle, fRudder and AIOutput.

#include <cstdint>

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
};
