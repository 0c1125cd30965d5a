/*
 * Builds the planes of a flight from the mission's slots in two passes. MakeSlotPlane creates one
 * plane, copies the slot's values into it, attaches pilot and flight model through PlaneMakers and
 * hands over waypoints and route. LinkSlotPlanes may run only when all the planes exist, because
 * it stores pointers between them and then sets up each AI plane's first tactic. Within the first
 * pass the order matters: SetStartState sets bHuman and fControlMode, which SetStores and
 * GiveMission read to tell the player from an AI pilot.
 */
#include "sim/builder/flight_aircraft.h"

#include <algorithm>
#include <cmath>

#include "core/aircraft_type_table.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/setup_process.h"
#include "core/training_lessons.h"
#include "core/units.h"
#include "render/world/world.h"
#include "sim/aircraft_types.h"
#include "sim/builder/aircraft_makers.h"
#include "sim/mission_messages.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_object.h"
#include "sim/slot_overrides.h"

namespace {

constexpr uint32_t kPlayerMask = 0x40002, kAIMask = 0x40010, kAICameraMask = 0x40012;
constexpr int32_t kPlayerController = 0;
constexpr int32_t kLandingZoneObject = 81;
constexpr int32_t kNumZoneObjects = 20;
constexpr AircraftTypeCode kFlapsFullType = kF51TypeCode;  // the F-51 starts on the ground with full flaps

// The waypoint action (0..6) as the AI pilot's tactic.
constexpr int32_t kActionToTactic[kNumWaypointActions] = {0, 5, 6, 7, 12, 8, 9};

// The whole part of a mission parameter; 0 for one that is no number in
// range.
int32_t WholeNumber(double value) {
  // The bound of 2.0e9 keeps the cast inside the int32_t range, where it is defined. The fraction
  // is cut toward zero: 3.9 gives 3 and -3.9 gives -3.
  return std::isfinite(value) && std::fabs(value) < 2.0e9 ? static_cast<int32_t>(value) : 0;
}

int32_t TacticOf(int32_t action) {
  return action >= 0 && action < kNumWaypointActions ? kActionToTactic[action] : -1;
}

CPlaneObject* SlotPlaneAt(const SlotPlanes& planes, int32_t slot) {
  // An index out of range, such as -1, and an unused slot both give null, so callers need no check
  // of their own.
  return slot >= 0 && slot < kNumMissionSlots ? planes[static_cast<size_t>(slot)] : nullptr;
}

void SetZonesAndNavPoints(CPlaneObject& plane, const CMissionFile& mission, const MsnSlot& slot) {
  for (int32_t k = 0; k < kNumZoneObjects; ++k) {
    const MsnGroundObject& object = mission.GroundObjects[k];
    // ZoneSide is indexed by the object's place in the mission list; entries for other kinds of
    // object keep the value they had.
    if (object.ObjIndex == kLandingZoneObject) plane.ZoneSide[k] = object.Side;
  }
  for (int32_t k = 0; k < kNumNavPoints; ++k) {
    const MsnNavPoint& nav = slot.NavPoint[k];
    plane.WarpX[k] = nav.X;
    plane.WarpY[k] = nav.Y;
    plane.WarpZ[k] = nav.Z;
    // NavCode packs three numbers in decimal digits: 31270 gives route point 3, waypoint 1 and
    // heading 270.
    const auto code = static_cast<int32_t>(nav.NavCode);
    plane.WarpRoutePoint[k] = code / 10000;
    plane.WarpWaypoint[k] = code % 10000 / 1000;
    plane.WarpHeading[k] = static_cast<float>(code % 10000 % 1000);
  }
  plane.WarpIndex = 0;
  plane.NavJumpValue = slot.NavJumpValue;
}

void SetStartState(CPlaneObject& plane, const MsnSlot& slot, int32_t slotIndex) {
  plane.fFuel = slot.Fuel;
  plane.fExtFuel = slot.ExtFuel;
  plane.nPlaneId = slotIndex;
  plane.nAircraftType = slot.TypeCode;
  plane.nSide = slot.Side;
  plane.nFormationSlot = slot.FormationSlot;
  plane.FlightPosition = slot.FlightNumber;
  plane.RadioChannel = slot.AdfStation;
  // The flag doubles as a lever position: a ground start sets gear and brakes to 1 and flaps to
  // 0.5, or 1 for the F-51; an air start sets all of them to 0.
  const auto onGround = static_cast<float>(slot.bStartOnGround);
  plane.fGear = plane.fBrakes = onGround;
  plane.fFlaps = slot.TypeCode == kFlapsFullType ? onGround : onGround * 0.5f;
  plane.bGearRequest = slot.bStartOnGround;
  const bool player = slot.Controller == kPlayerController;
  // Later steps treat 1.0 and above as flown by the player, so 3 and 0 fall on either side of that
  // test.
  plane.fControlMode = player ? 3.0f : 0.0f;
  plane.bHuman = player ? 1 : 0;
  plane.fAutopilot = static_cast<float>(slot.AutopilotCode) * 0.25f;
  plane.vPosition = {static_cast<float>(slot.X), static_cast<float>(slot.Y), static_cast<float>(slot.Z)};
  plane.vPositionD[0] = slot.X;
  plane.vPositionD[1] = slot.Y;
  plane.vPositionD[2] = slot.Z;
}

// The player's plane also reads the cockpit message map; 0 when it is
// missing.
int SetStores(CPlaneObject& plane, const CGame& game, MsnSlot slot, int32_t slotIndex) {
  if (plane.bHuman) {
    plane.AttachForceMonitor();
    if (!plane.InitOverlayMsgs()) return 0;
    const LessonKindFacts* lesson = LessonKindOfMode(game.GameMode);
    if (lesson && lesson->Armed) {
      // slot is a copy taken by value, so the stores of an armed lesson replace the mission's for
      // this plane without changing the mission itself.
      slot.Ammo = game.TrainingStores[0];
      slot.Rockets = game.TrainingStores[1];
      slot.BombLoad = game.TrainingStores[2];
    }
  }
  // BombLoad holds two counts: 203 means 3 bombs and 2 napalm.
  plane.nBombs = slot.BombLoad % 100;
  plane.nNapalm = slot.BombLoad / 100;
  plane.nAmmo = slot.Ammo;
  plane.nRockets = slot.Rockets;
  // Whether hits damage an aircraft is asked of CheckLimited, side by side in
  // custom combat; whether it can be hit at all is its slot's own flag.
  plane.bInvulnerable = slot.bInvulnerable;
  // A result of -1 means no override, and the slot's own skill is used.
  const int32_t skill = GetCCombatSkill(game, slotIndex);
  plane.fSkill = static_cast<float>(skill == -1 ? slot.Skill : skill);
  return 1;
}

void SetAttitudeAndSpeed(CPlaneObject& plane, const MsnSlot& slot) {
  float roll = 0, pitch = 0, heading = 0;
  StartAttitude(slot, roll, pitch, heading);
  // Has to come before the velocity, which is the speed along row 0 of the new mOrient.
  plane.SetOrientation(roll * kDegreesToRadians, pitch * kDegreesToRadians, heading * kDegreesToRadians);
  const float speed = slot.Speed * kMissionFeetPerSecondPerMph<float>;
  plane.vVelocity = {speed * plane.mOrient[0][0], speed * plane.mOrient[0][1], speed * plane.mOrient[0][2]};
  plane.vBodyVelocity = {speed, 0.01f, 0.01f};
  plane.fSpeed = speed;  // read by the pitch loop before the first frame ends
}

// A message class that mission data may not post becomes "no message".
int32_t PostableClass(int32_t msgClass) { return MissionMayPost(msgClass) ? msgClass : -1; }

void CopyWaypoints(CAIPilot& pilot, const MsnSlot& slot) {
  for (int32_t w = 0; w < kNumWaypoints; ++w) {
    const MsnWaypoint& from = slot.Waypoint[w];
    AIWaypoint& to = pilot.aWaypoints[w];
    to.nTactic = TacticOf(from.Action);
    to.nKind = from.Kind;
    to.nSlot = from.TargetSlot;
    to.fRadius = from.Radius;
    to.dPos[0] = from.X;
    to.dPos[1] = from.Y;
    to.dPos[2] = from.Z;
    for (int p = 0; p < 8; ++p) to.dParam[p] = from.Param[p];
    to.nMsgValue2[0] = from.Msg1Value2;
    to.nMsgValue2[1] = from.Msg2Value2;
    to.nMsgValue1[0] = from.Msg1Value1;
    to.nMsgValue1[1] = from.Msg2Value1;
    to.nMsgId[0] = from.Msg1Id;
    to.nMsgId[1] = from.Msg2Id;
    to.nMsgClass[0] = PostableClass(from.Msg1Class);
    to.nMsgClass[1] = PostableClass(from.Msg2Class);
  }
}

void CopyRoute(CAIPilot& pilot, const MsnRoute& route) {
  // The count is held to 0..kNumRoutePoints, which bounds the loop below whatever the mission
  // holds; points past the count are not written.
  pilot.nRouteCount = route.NumPoints > 0 ? std::min(route.NumPoints, kNumRoutePoints) : 0;
  for (int32_t i = 0; i < pilot.nRouteCount; ++i) {
    const MsnRoutePoint& from = route.Points[i];
    pilot.vRoutePoint[i] = {static_cast<float>(from.X), static_cast<float>(from.Y), static_cast<float>(from.Z)};
    pilot.fRouteSpeed[i] = from.Speed;
    pilot.nRouteMsgClass[i] = PostableClass(from.MsgClass);
    pilot.nRouteMsgId[i] = from.MsgId;
    pilot.nRouteMsgValue1[i] = from.MsgValue1;
    pilot.nRouteMsgValue2[i] = from.MsgValue2;
  }
}

void GiveMission(CPlaneObject& plane, const MsnSlot& slot) {
  // For the player's plane the first parameter of the first waypoint is the wing number, and no
  // waypoints or route are copied to its pilot.
  if (plane.fControlMode >= 1.0f) {
    plane.WingNumber = WholeNumber(slot.Waypoint[0].Param[0]);
    return;
  }
  CAIPilot& pilot = *plane.pAIPilot;
  pilot.nWaypointTactic = TacticOf(slot.Waypoint[0].Action);
  pilot.nTactic = CAIPilot::kStartTacticState;
  pilot.nFlightPos = slot.FlightNumber;
  pilot.fAggression = slot.AIParamF;
  pilot.fBingoFuel = static_cast<float>(slot.AIParamI);
  CopyWaypoints(pilot, slot);
  CopyRoute(pilot, slot.Route);
}

// The first waypoint's tactic as the flight starts on it. A leader it names
// also becomes the plane's flight leader; a strike waits for its start
// order, with bombs.
void SetUpFirstTactic(CPlaneObject& plane, CAIPilot& pilot) {
  if (plane.fControlMode >= 1.0f) return;
  pilot.SetUpTactic(plane);
  // LinkSlotPlanes has just set both leaders to the same plane, so this copy matters only when
  // SetUpTactic has changed pLeader; it must stay after that call. The strike values below also
  // come after it, so that they are the ones that remain.
  if (pilot.nWaypointTactic == CAIPilot::kFollowLeader) plane.pFlightLeader = plane.pLeader;
  if (pilot.nWaypointTactic == CAIPilot::kStrike) {
    pilot.nTacticTimer = -1;
    pilot.nWeaponKind = 0;
  }
}

}  // namespace

AircraftMakers PlaneMakers;

uint32_t PlaneClassMask(const MsnSlot& slot, int32_t slotIndex, int32_t cameraSlot) {
  // Tested first, so the player's plane keeps its own mask even when its slot is the camera slot.
  if (slot.Controller == kPlayerController) return kPlayerMask;
  return slotIndex == cameraSlot ? kAICameraMask : kAIMask;
}

void StartAttitude(const MsnSlot& slot, float& roll, float& pitch, float& heading) {
  // A NaN fails the comparisons and becomes 0, as does a roll of 200. A heading of -90 becomes
  // 270, -400 becomes -40 and then 0, while 450 stays as it is.
  roll = slot.Roll >= -180.0f && slot.Roll <= 180.0f ? slot.Roll : 0.0f;
  pitch = slot.Pitch >= -90.0f && slot.Pitch <= 90.0f ? slot.Pitch : 0.0f;
  heading = std::isfinite(slot.Heading) ? slot.Heading : 0.0f;
  if (heading < 0) heading += 360.0f;
  if (heading < 0) heading = 0;
}

CPlaneObject* MakeSlotPlane(CSetupProcess& setup, CWorld* world, const CMissionFile& mission, int32_t slotIndex) {
  if (!PlaneMakers.MakeAIPilot || !PlaneMakers.MakeFlightModel) {
    ReportError("Fatal Error - No pilot or flight model for the aircraft of slot %d", slotIndex);
    return nullptr;
  }
  const MsnSlot& slot = mission.Slots[slotIndex];
  CGame& game = *setup.pGame;
  const uint32_t mask = PlaneClassMask(slot, slotIndex, mission.Environment.CameraSlot);
  const int32_t model = SlotModelIndex(slot.TypeCode, slot.Skill, slot.Controller, game.GameMode);
  auto* plane = new CPlaneObject(&game, setup.pExecuteList, setup.pPostOffice, setup.pGameHandle, world, model, mask);
  if (plane->bFailed) {
    ReportError("Fatal Error - The aircraft of slot %d has no model", slotIndex);
    delete plane;
    return nullptr;
  }
  SetZonesAndNavPoints(*plane, mission, slot);
  SetStartState(*plane, slot, slotIndex);
  if (!SetStores(*plane, game, slot, slotIndex)) {
    delete plane;
    return nullptr;
  }
  // Both makers run after the slot's values are in the plane, so their constructors can read them.
  // GiveMission needs the pilot made here.
  plane->pAIPilot = PlaneMakers.MakeAIPilot(plane);
  plane->pFlightModel = PlaneMakers.MakeFlightModel(plane);
  // Placed after the flight model so that the slot's attitude and speed replace whatever its
  // constructor wrote to those fields.
  SetAttitudeAndSpeed(*plane, slot);
  plane->bLocal = slot.bLocal;
  GiveMission(*plane, slot);
  return plane;
}

void LinkSlotPlanes(const CMissionFile& mission, const SlotPlanes& planes) {
  for (int32_t i = 0; i < kNumMissionSlots; ++i) {
    CPlaneObject* plane = planes[static_cast<size_t>(i)];
    if (!plane) continue;
    const MsnSlot& slot = mission.Slots[i];
    // Dereferenced for the player's plane too, so the pilot maker has to return a pilot for every
    // plane.
    CAIPilot& pilot = *plane->pAIPilot;
    for (int32_t s = 0; s < kNumMissionSlots; ++s) pilot.apSlotPlane[s] = planes[static_cast<size_t>(s)];
    for (const MsnRelation& relation : slot.Relation) {
      // Role 0 and roles or slots out of range are skipped. If two relations share a role the
      // later one wins, and an unused slot stores null.
      if (relation.Role >= 1 && relation.Role <= kMaxRole && relation.RelatedSlot >= 0 &&
          relation.RelatedSlot < kNumMissionSlots)
        pilot.apRolePlane[relation.Role] = planes[static_cast<size_t>(relation.RelatedSlot)];
    }
    plane->pLeader = plane->pFlightLeader = SlotPlaneAt(planes, slot.LeaderSlot);
    pilot.pAssignedTarget = SlotPlaneAt(planes, slot.EscortSlot);
    // Runs inside the loop: this plane's links are complete, but planes in higher slots do not
    // have theirs yet.
    SetUpFirstTactic(*plane, pilot);
  }
}
