#include "tools/writers/stand_in_missions.h"

#include "tools/writers/mission_writer.h"

namespace writers {
namespace {

constexpr int32_t kF86 = 0, kMig15 = 6;
constexpr int32_t kFriendly = 0, kEnemy = 1;
constexpr int32_t kPlayer = 0, kComputer = 1, kEmpty = -1;
constexpr int32_t kOrbit = 0, kJoinLeader = 3;  // waypoint actions
constexpr double kAltitudeZ = -10000.0;
constexpr double kFrontNorth = 211250.0, kFrontEast = -501600.0;
constexpr double kHeadOnSeparation = 3040.0;

// Position in the flight: offset behind and beside the leader, and the
// formation slot a wingman keeps.
struct FlightPosition {
  double back, side;
  int32_t formationSlot;
};
constexpr FlightPosition kFlightPositions[5] = {
    {0, 0, 0}, {320, 120, 1}, {320, -120, 0}, {640, -240, 5}, {640, 240, 2}};

struct Placement {
  int32_t side, controller, typeCode;
  int32_t leaderSlot, position;  // position 0 leads the flight
};

void PlaceAircraft(CMissionFile& mission, int32_t slotIndex, const Placement& p) {
  MsnSlot& slot = mission.Slots[slotIndex];
  const FlightPosition& position = kFlightPositions[p.position];
  bool headingSouth = p.side == kFriendly;
  double along = headingSouth ? 1.0 : -1.0;
  slot.Side = p.side;
  slot.Controller = p.controller;
  slot.Skill = 1;
  slot.TypeCode = p.typeCode;
  slot.FlightNumber = p.position + 1;
  slot.LeaderSlot = p.position == 0 ? -1 : p.leaderSlot;
  slot.Ammo = p.typeCode == kF86 ? 1602 : 200;
  slot.Fuel = p.typeCode == kF86 ? 2610.0f : 2232.0f;
  slot.Speed = 400.0f;
  slot.AIParamF = 1.0f;
  slot.Heading = headingSouth ? 180.0f : 0.0f;
  slot.X = kFrontNorth + along * (kHeadOnSeparation + position.back);
  slot.Y = kFrontEast + along * position.side;
  slot.Z = kAltitudeZ;
  slot.AdfStation = 0;
  slot.FormationSlot = position.formationSlot;

  // The leader patrols the front; wingmen join their leader.
  MsnWaypoint& first = slot.Waypoint[0];
  first.Kind = 0;
  if (p.position == 0) {
    first.Action = kOrbit;
    first.X = kFrontNorth;
    first.Y = kFrontEast;
    first.Z = kAltitudeZ;
    first.Radius = 5280.0f;
  } else {
    first.Action = kJoinLeader;
    first.Param[0] = p.leaderSlot;
    first.Param[1] = position.formationSlot;
  }
  for (MsnNavPoint& nav : slot.NavPoint)
    nav = {float(slot.X), float(slot.Y), float(slot.Z), float(int32_t(slot.Heading))};
}

// Landing zones 0 and 1 belong to the two sides.
void AddLandingZones(CMissionFile& mission) {
  constexpr int32_t kLandingZone = 81;
  mission.GroundObjects[0] = {kFriendly, kLandingZone};
  mission.GroundObjects[1] = {kEnemy, kLandingZone};
}

CMissionFile FrontMission(int32_t friendlySlots, int32_t enemySlots, int32_t flyingPerSide) {
  CMissionFile mission = NewMission();
  for (int32_t i = 0; i < friendlySlots; ++i) {
    int32_t controller = i == 0 ? kPlayer : (i < flyingPerSide ? kComputer : kEmpty);
    PlaceAircraft(mission, i, {kFriendly, controller, kF86, 0, i});
  }
  for (int32_t j = 0; j < enemySlots; ++j) {
    int32_t controller = j < flyingPerSide ? kComputer : kEmpty;
    PlaceAircraft(mission, 4 + j, {kEnemy, controller, kMig15, 4, j});
  }
  AddLandingZones(mission);
  mission.Environment = {-1.0f, -1.0f, 1, 0, 0, 3600.0f};
  return mission;
}

}  // namespace

CMissionFile CustomCombatMission() { return FrontMission(4, 5, 2); }

CMissionFile ModemMission() { return FrontMission(4, 4, 1); }

CMissionFile TestMission() { return FrontMission(2, 1, 2); }

CMissionFile TrainingMission(int32_t gameMode) {
  // Yak-18, T-6, Yak-18, MiG-15UTI, T-6, T-33, Yak-9, F-51, by mode from 3.
  constexpr int32_t kTypes[] = {29, 17, 29, 30, 17, 28, 7, 1};
  constexpr bool kSoviet[] = {true, false, true, true, false, false, true, false};
  const int32_t index = gameMode >= 3 && gameMode <= 10 ? gameMode - 3 : 7;
  CMissionFile mission = NewMission();
  PlaceAircraft(mission, 0, {kSoviet[index] ? kEnemy : kFriendly, kPlayer, kTypes[index], 0, 0});
  AddLandingZones(mission);
  mission.Environment = {-1.0f, -1.0f, 1, 0, 0, 3600.0f};
  return mission;
}

}  // namespace writers
