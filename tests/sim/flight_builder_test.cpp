// The flight builder's rules: the mission path by game mode and service,
// the environment and training choices, the attitude and class-mask rules,
// the classes mission data may post, and a slot's values handed to its
// plane and AI pilot with the links between the planes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/setup_process.h"
#include "core/units.h"
#include "shell/flight_makers.h"
#include "sim/builder/aircraft_makers.h"
#include "sim/builder/flight_aircraft.h"
#include "sim/builder/flight_environment.h"
#include "sim/builder/mission_path.h"
#include "sim/mission_messages.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/formation_offsets.h"
#include "tests/sim/flight_fixture.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/output_file.h"
#include "tools/writers/overlay_map_writer.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"

namespace {

using kelvo_test::PlaneFixture;

TEST(MissionPathTest, ByGameModeAndService) {
  CGame game;
  CAFPlayerData af;
  CRusPlayerData rus;
  game.pAFPilot = &af;
  game.pRusPilot = &rus;
  struct Case {
    GameModeId mode;
    ServiceId service;
    CareerAircraftCode aircraft;
    int32_t mission;
    const char* path;
  };
  const Case cases[] = {
      {kCareerMode, kAirForceService, kCareerF86, 4, ".\\Missions\\AirForce\\F86msn4.ssv"},
      {kCareerMode, kAirForceService, kCareerF51, 8, ".\\Missions\\AirForce\\F51msn8.ssv"},
      {kCareerMode, kSovietService, kCareerMig15, 10, ".\\Missions\\Soviet\\MIG15msn10.ssv"},
      {kCareerMode, kNavyService, kCareerF4U, 1, "testin.ssv"},   // no Navy record in this game
      {kCareerMode, kNoService, kCareerF86, 1, "testin.ssv"},   // no service
      {kCareerMode, kAirForceService, kTrainerT6, 1, "testin.ssv"},   // an aircraft without a mission prefix
      {kCustomCombatMode, kAirForceService, kCareerF86, 1, ".\\Missions\\CCombat.ssv"},
      {kQuickCustomCombatMode, kAirForceService, kCareerF86, 1, ".\\Missions\\CCombat.ssv"},
      {kNetworkMode, kAirForceService, kCareerF86, 1, ".\\Missions\\CCombat.ssv"},
      {kTestFlightMode, kNoService, kCareerF86, 1, ".\\Missions\\Testin.ssv"},
      {kNavigationYak18, kSovietService, kCareerF86, 1, ".\\Missions\\Training\\NavTrainYak18.ssv"},
      {kTakeoffMig15Uti, kSovietService, kCareerF86, 1, ".\\Missions\\Training\\TOTrainMIG15.ssv"},
      {kGroundAttackF51, kAirForceService, kCareerF86, 1, ".\\Missions\\Training\\GATrainF51.ssv"},
      {kModemMode, kAirForceService, kCareerF86, 1, ".\\Missions\\Modem.ssv"},
      {GameModeOfNumber(14), kAirForceService, kCareerF86, 1, "testin.ssv"},
  };
  for (const Case& c : cases) {
    game.GameMode = c.mode;
    game.Service = c.service;
    af.CurAircraft = rus.CurAircraft = c.aircraft;
    af.CurMsnNum = rus.CurMsnNum = c.mission;
    EXPECT_EQ(MissionPath(game), c.path) << "mode " << c.mode << ", service " << c.service;
  }
  game.pAFPilot = nullptr;
  game.pRusPilot = nullptr;
}

// The data set holds a file for every path the builder can form, and each
// is a mission to fly: the camera on the player, his home field a landing
// zone of his side that his landing goal names, enemies on the other side.
TEST(StandInMissionsTest, EveryPathTheBuilderFormsHasAFlyableMission) {
  const std::vector<writers::MissionFileEntry> files = writers::StandInMissionFiles();
  auto find = [&files](std::string path) -> const CMissionFile* {
    path = path.substr(2);  // ".\"
    for (char& c : path) c = c == '\\' ? '/' : c;
    for (const writers::MissionFileEntry& file : files) {
      if (file.path == path) return &file.mission;
    }
    return nullptr;
  };
  CGame game;
  CAFPlayerData af;
  CNavyPlayerData navy;
  CRusPlayerData rus;
  game.pAFPilot = &af;
  game.pNavyPilot = &navy;
  game.pRusPilot = &rus;
  std::vector<std::string> paths;
  for (int32_t mode = 1; mode <= 13; ++mode) {
    game.GameMode = GameModeOfNumber(mode);
    paths.push_back(MissionPath(game));
  }
  game.GameMode = kCareerMode;
  const int32_t missions[8] = {8, 7, 10, 8, 7, 10, 10, 10};
  for (const CareerAircraft& row : kCareerAircraft) {
    const int32_t aircraft = CareerAircraftNumber(row.Code);
    game.Service = row.Service;
    for (int32_t number = 1; number <= missions[aircraft]; ++number) {
      af.CurAircraft = navy.CurAircraft = rus.CurAircraft = row.Code;
      af.CurMsnNum = navy.CurMsnNum = rus.CurMsnNum = number;
      paths.push_back(MissionPath(game));
    }
  }
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const CMissionFile* mission = find(path);
    ASSERT_NE(mission, nullptr);
    const int32_t camera = mission->Environment.CameraSlot;
    ASSERT_EQ(mission->Slots[camera].Controller, 0);
    const int32_t side = mission->Slots[camera].Side;
    for (const MsnSlot& slot : mission->Slots) {
      if (slot.Controller > 0 && slot.TypeCode != mission->Slots[camera].TypeCode) { EXPECT_NE(slot.Side, side); }
    }
    if (path.find("CCombat") != std::string::npos || path.find("Modem") != std::string::npos) continue;
    EXPECT_EQ(mission->Objectives.ObjKind[0], 15);
    const int32_t zone = mission->Objectives.ObjTarget[0] - 20;
    ASSERT_GE(zone, 0);
    ASSERT_LT(zone, 20);
    EXPECT_EQ(mission->GroundObjects[zone].ObjIndex, 81);
    EXPECT_EQ(mission->GroundObjects[zone].Side, side);
  }
  game.pAFPilot = nullptr;
  game.pNavyPilot = nullptr;
  game.pRusPilot = nullptr;
}

// How near the enemy leader (slot 4) comes to the player (slot 0) in the
// first two minutes, flown straight: the player along his heading at his
// speed, the enemy toward the point its first waypoint orbits at its own,
// staying there once it is reached. Feet, in three dimensions.
double NearestEnemyInTwoMinutes(const CMissionFile& mission) {
  constexpr double kRadiansPerDegree = 0.01745329;
  const MsnSlot &player = mission.Slots[0], &enemy = mission.Slots[4];
  const double heading = player.Heading * kRadiansPerDegree;
  const double* orbit = enemy.Waypoint[0].Param;
  const double toOrbit = std::hypot(orbit[0] - enemy.X, orbit[1] - enemy.Y, orbit[2] - enemy.Z);
  double nearest = 1e30;
  for (double t = 0; t <= 120; t += 0.5) {
    const double flown = player.Speed * kMissionFeetPerSecondPerMph<double> * t;
    const double k = toOrbit > 0 ? std::min(1.0, enemy.Speed * kMissionFeetPerSecondPerMph<double> * t / toOrbit) : 1.0;
    const double ex = enemy.X + k * (orbit[0] - enemy.X), ey = enemy.Y + k * (orbit[1] - enemy.Y),
                 ez = enemy.Z + k * (orbit[2] - enemy.Z);
    nearest = std::min(nearest, std::hypot(player.X + flown * std::cos(heading) - ex,
                                           player.Y + flown * std::sin(heading) - ey, player.Z - ez));
  }
  return nearest;
}

// Every career mission of the data set is won only by flying it: no timed
// message posts a mission event (a kill or a landing nobody flew), the
// enemy pair comes within two miles of the player's way out within two
// minutes, and there are enough enemies for the goal of shooting them down.
// No other mission of the data set posts a mission event either: not the
// lessons, the custom-combat and modem missions, nor the programmer's test
// flight ("Testin.ssv", reached by the programmer's keys).
TEST(StandInMissionsTest, MissionsAreWonOnlyByFlyingThemAndCareerSortiesMeetTheirEnemy) {
  constexpr int32_t kMissionEvents = 0x200, kAircraftCountGoal = 16;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    SCOPED_TRACE(file.path);
    const CMissionFile& mission = file.mission;
    for (int32_t i = 0; i < kNumTimedMsgs; ++i) EXPECT_NE(mission.TimedMsgs.MsgClass[i], kMissionEvents);
    if (file.path.find("msn") == std::string::npos) continue;
    EXPECT_LE(NearestEnemyInTwoMinutes(mission), 10560);
    int32_t enemies = 0;
    for (const MsnSlot& slot : mission.Slots) enemies += slot.Controller > 0 && slot.Side != mission.Slots[0].Side;
    for (int32_t i = 0; i < kNumObjectives; ++i) {
      if (mission.Objectives.ObjKind[i] == kAircraftCountGoal) { EXPECT_LE(mission.Objectives.ObjTarget[i], enemies); }
    }
  }
}

// The waypoints an aircraft the computer flies can come to: its first, and
// each one after a waypoint it can arrive at (a point or a height, kind 0,
// or another aircraft, kind 1).
std::vector<const MsnWaypoint*> WaypointsFlown(const MsnSlot& slot) {
  std::vector<const MsnWaypoint*> flown;
  for (const MsnWaypoint& waypoint : slot.Waypoint) {
    flown.push_back(&waypoint);
    if (waypoint.Kind != 0 && waypoint.Kind != 1) break;
  }
  return flown;
}

// Every orbit that an aircraft the computer flies, in every mission of the
// data set, can come to has somewhere to go: a centre (not the map's
// origin), a level unit axis, a speed and a load factor. The custom-combat
// and modem missions are rewritten from the players' choices, which can
// hand any slot of their two flights (custom combat: 0..3 and 4..8, modem:
// 0..3 and 4..7) to the computer, so there every slot of those counts.
TEST(StandInMissionsTest, EveryOrbitTheComputerCanFlyHasSomewhereToGo) {
  constexpr int32_t kComputer = 1, kOrbit = 0;
  int32_t orbits = 0;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    const int32_t choiceSlots = file.path == "Missions/CCombat.ssv" ? 9 : file.path == "Missions/Modem.ssv" ? 8 : 0;
    for (int32_t i = 0; i < kNumMissionSlots; ++i) {
      const MsnSlot& slot = file.mission.Slots[i];
      if (slot.Controller != kComputer && i >= choiceSlots) continue;
      const std::vector<const MsnWaypoint*> flown = WaypointsFlown(slot);
      for (size_t k = 0; k < flown.size(); ++k) {
        if (flown[k]->Action != kOrbit) continue;
        SCOPED_TRACE(file.path + ", slot " + std::to_string(i) + ", waypoint " + std::to_string(k));
        ++orbits;
        const double* orbit = flown[k]->Param;
        EXPECT_GT(std::hypot(orbit[0], orbit[1]), kFeetPerMile) << "the orbit is at the map's origin";
        EXPECT_LT(orbit[2], 0.0) << "the orbit is at the sea";
        EXPECT_NEAR(std::hypot(orbit[3], orbit[4]), 1.0, 1e-6) << "the orbit's axis";
        EXPECT_GT(orbit[5], 100.0) << "the orbit's speed";
        EXPECT_GE(orbit[6], 1.0) << "the orbit's load factor";
      }
    }
  }
  EXPECT_GT(orbits, 0);
}

// A place an aircraft of a stand-in mission starts flying from: its start,
// or a nav point it jumps to, with the waypoint it flies from there.
struct StartOnWaypoint {
  std::string where;
  double north, east, z;
  int32_t waypoint;
};

// The places each slot starts flying from: its start on its first
// waypoint, and each of its nav points on the waypoint that the point's
// nav code starts (thousands digit).
std::vector<StartOnWaypoint> StartsOf(const MsnSlot& slot) {
  std::vector<StartOnWaypoint> starts = {{"the start", slot.X, slot.Y, slot.Z, 0}};
  for (int32_t k = 0; k < kNumNavPoints; ++k) {
    const MsnNavPoint& nav = slot.NavPoint[k];
    if (std::fabs(nav.X) < 0.1f && std::fabs(nav.Y) < 0.1f) continue;
    starts.push_back({"nav point " + std::to_string(k), nav.X, nav.Y, nav.Z, int32_t(nav.NavCode) % 10000 / 1000});
  }
  return starts;
}

// Whether an aircraft at a place has arrived at a waypoint: within its
// radius of its point (kind 0), or of its height when its x and y are 0
// (or above that height), or of the aircraft of its target slot at that
// slot's place of the same start (kind 1); any other kind is never reached.
bool ArrivedAt(const CMissionFile& mission, const MsnWaypoint& w, const StartOnWaypoint& at, size_t startIndex) {
  if (w.Kind == 0) {
    const bool height = std::fabs(w.X) < 0.1 && std::fabs(w.Y) < 0.1;
    if (height) return std::fabs(w.Z - at.z) < w.Radius || (w.Z > at.z && w.Z < 0);
    return std::hypot(w.X - at.north, w.Y - at.east, w.Z - at.z) < w.Radius;
  }
  if (w.Kind == 1 && w.TargetSlot >= 0 && w.TargetSlot < kNumMissionSlots) {
    const std::vector<StartOnWaypoint> target = StartsOf(mission.Slots[w.TargetSlot]);
    const StartOnWaypoint& other = target[std::min(startIndex, target.size() - 1)];
    return std::hypot(other.north - at.north, other.east - at.east, other.z - at.z) < w.Radius;
  }
  return false;
}

// No aircraft of a stand-in mission arrives at the waypoint it starts on
// the moment it starts flying it, at its start or after a jump: such a
// waypoint would be passed over unflown, and the one after it (the file's
// empty orbit round the map's origin at speed 0, in most) flown instead.
// The custom-combat and modem missions hand any slot of their two flights
// to the computer, so there every slot of those counts.
TEST(StandInMissionsTest, NoAircraftArrivesAtOnceAtTheWaypointItStartsOn) {
  int32_t starts = 0;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    const int32_t choiceSlots = file.path == "Missions/CCombat.ssv" ? 9 : file.path == "Missions/Modem.ssv" ? 8 : 0;
    for (int32_t i = 0; i < kNumMissionSlots; ++i) {
      const MsnSlot& slot = file.mission.Slots[i];
      if (slot.Controller < 0 && i >= choiceSlots) continue;
      const std::vector<StartOnWaypoint> from = StartsOf(slot);
      for (size_t k = 0; k < from.size(); ++k) {
        ++starts;
        const MsnWaypoint& waypoint = slot.Waypoint[from[k].waypoint];
        EXPECT_FALSE(ArrivedAt(file.mission, waypoint, from[k], k))
            << file.path << ", slot " << i << ": at " << from[k].where << " on waypoint " << from[k].waypoint
            << " (action " << waypoint.Action << ", kind " << waypoint.Kind << ", radius " << waypoint.Radius << ")";
      }
    }
  }
  EXPECT_GT(starts, 200);
}

constexpr int32_t kJoinLeader = 3;  // waypoint action

// A point of a stand-in flight and the heading flown there.
struct HeadedPoint {
  double north, east, z;
  float heading;
};

// The station of a formation slot off a leader at a point, flying level on
// his heading.
HeadedPoint StationOff(const HeadedPoint& leader, int32_t formationSlot) {
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  const Vec3& offset = kFormationOffsets[formationSlot];
  const double forwardNorth = std::cos(leader.heading * kRadiansPerDegree);
  const double forwardEast = std::sin(leader.heading * kRadiansPerDegree);
  return {leader.north + offset.x * forwardNorth - offset.y * forwardEast,
          leader.east + offset.x * forwardEast + offset.y * forwardNorth, leader.z + offset.z, leader.heading};
}

// Every wingman of the data set who starts in the air starts on his station,
// where his formation slot puts him off his leader's start, on his leader's
// heading, so that he does not open the flight by crossing to it. The
// programmer's test flight places its wingman ahead, in the player's view,
// on purpose.
TEST(StandInMissionsTest, EveryWingmanStartsOnHisStation) {
  int32_t wingmen = 0;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    if (file.path == "Missions/Testin.ssv") continue;
    const CMissionFile& mission = file.mission;
    for (int32_t i = 0; i < kNumMissionSlots; ++i) {
      const MsnSlot& slot = mission.Slots[i];
      const MsnWaypoint& join = slot.Waypoint[0];
      if (join.Action != kJoinLeader || slot.bStartOnGround) continue;
      SCOPED_TRACE(file.path + ", slot " + std::to_string(i));
      ++wingmen;
      const auto leaderSlot = int32_t(join.Param[0]);
      const auto formationSlot = int32_t(join.Param[1]);
      ASSERT_GE(leaderSlot, 0);
      ASSERT_LT(leaderSlot, kNumMissionSlots);
      ASSERT_GE(formationSlot, 0);
      ASSERT_LT(formationSlot, kNumFormationSlots);
      EXPECT_EQ(slot.FormationSlot, formationSlot);
      const MsnSlot& leader = mission.Slots[leaderSlot];
      const HeadedPoint station = StationOff({leader.X, leader.Y, leader.Z, leader.Heading}, formationSlot);
      EXPECT_NEAR(slot.X, station.north, 1.0);
      EXPECT_NEAR(slot.Y, station.east, 1.0);
      EXPECT_NEAR(slot.Z, station.z, 1.0);
      EXPECT_EQ(slot.Heading, station.heading);
    }
  }
  EXPECT_GT(wingmen, 80);
}

// A nav-point jump puts every wingman of the data set on his station off
// the point his leader jumps to, on the leader's heading there, and keeps
// him on the waypoint he flies (his nav codes hold the heading alone); he
// has a nav point wherever his leader has one.
TEST(StandInMissionsTest, EveryWingmanJumpsOntoHisStation) {
  int32_t jumps = 0;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    const CMissionFile& mission = file.mission;
    for (int32_t i = 0; i < kNumMissionSlots; ++i) {
      const MsnSlot& slot = mission.Slots[i];
      const MsnWaypoint& join = slot.Waypoint[0];
      if (slot.Controller < 0 || join.Action != kJoinLeader) continue;
      const auto leaderSlot = int32_t(join.Param[0]);
      ASSERT_GE(leaderSlot, 0);
      ASSERT_LT(leaderSlot, kNumMissionSlots);
      const MsnSlot& leader = mission.Slots[leaderSlot];
      for (int32_t k = 0; k < kNumNavPoints; ++k) {
        SCOPED_TRACE(file.path + ", slot " + std::to_string(i) + ", nav point " + std::to_string(k));
        const MsnNavPoint& to = leader.NavPoint[k];
        const MsnNavPoint& nav = slot.NavPoint[k];
        const bool leaderJumps = std::fabs(to.X) >= 0.1f || std::fabs(to.Y) >= 0.1f;
        const bool wingmanJumps = std::fabs(nav.X) >= 0.1f || std::fabs(nav.Y) >= 0.1f;
        ASSERT_EQ(wingmanJumps, leaderJumps);
        if (!leaderJumps) continue;
        ++jumps;
        const float heading = float(int32_t(to.NavCode) % 1000);
        const HeadedPoint station = StationOff({to.X, to.Y, to.Z, heading}, slot.FormationSlot);
        EXPECT_NEAR(nav.X, station.north, 1.0);
        EXPECT_NEAR(nav.Y, station.east, 1.0);
        EXPECT_NEAR(nav.Z, station.z, 1.0);
        EXPECT_EQ(nav.NavCode, heading);
      }
    }
  }
  EXPECT_GT(jumps, 100);
}

// A pilot who starts a career sortie or a lesson in the air and holds his
// start height along his start heading clears the ground by at least
// 500 ft for the first two minutes at his start speed (the stand-in
// relief, sampled every 100 ft from the start).
TEST(StandInMissionsTest, AirborneStartsClearTheGroundOfTheirFirstTwoMinutes) {
  constexpr double kRadiansPerDegree = 0.01745329, kLeastClearance = 500;
  int32_t starts = 0;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    const bool sortie = file.path.find("msn") != std::string::npos || file.path.find("Training/") != std::string::npos;
    const MsnSlot& player = file.mission.Slots[0];
    if (!sortie || player.bStartOnGround) continue;
    SCOPED_TRACE(file.path);
    ++starts;
    const double heading = player.Heading * kRadiansPerDegree;
    const double reach = player.Speed * kMissionFeetPerSecondPerMph<double> * 120;
    double lowest = 1e30, where = 0;
    for (double along = 0; along <= reach; along += 100) {
      const double ground = writers::KoreaRelief().height(player.X + along * std::cos(heading),
                                                          player.Y + along * std::sin(heading));
      if (-player.Z - ground < lowest) lowest = -player.Z - ground, where = along;
    }
    EXPECT_GE(lowest, kLeastClearance) << "at " << where / kFeetPerMile << " miles out";
  }
  EXPECT_GT(starts, 50);
}

// The height an aircraft flying a leg from (a, height a) to (b, height b)
// may be at over each point of it: a climb rises no faster than evenly along
// the leg, a descent may reach its end height at once. The lowest clearance
// over the stand-in relief (sampled every 250 ft) and how far along the leg
// it lies.
struct LegClearance {
  double feet, along;
};
LegClearance ClearanceOfLeg(double aNorth, double aEast, double aHeight, double bNorth, double bEast,
                            double bHeight) {
  const double length = std::hypot(bNorth - aNorth, bEast - aEast);
  const int steps = std::max(1, int(length / 250));
  LegClearance lowest{1e30, 0};
  for (int i = 0; i <= steps; ++i) {
    const double k = double(i) / steps;
    const double height = bHeight < aHeight ? bHeight : aHeight + k * (bHeight - aHeight);
    const double ground = writers::KoreaRelief().height(aNorth + k * (bNorth - aNorth), aEast + k * (bEast - aEast));
    if (height - ground < lowest.feet) lowest = {height - ground, k * length};
  }
  return lowest;
}

// Every aircraft of every mission of the data set that flies its nav points
// (the autopilot's and the jumps' route, from its start on) or its route
// (the computer's, a loop) clears the ground under every leg by 500 ft. A
// lesson that starts on its runway climbs away from it first, so its first
// leg starts at the height it is to reach.
TEST(StandInMissionsTest, EveryRouteAndNavPointLegClearsTheGroundUnderIt) {
  constexpr double kLeastClearance = 500;
  int32_t legs = 0;
  for (const writers::MissionFileEntry& file : writers::StandInMissionFiles()) {
    for (int32_t s = 0; s < kNumMissionSlots; ++s) {
      const MsnSlot& slot = file.mission.Slots[s];
      if (slot.Controller < 0) continue;
      auto check = [&](const char* what, int32_t index, double aN, double aE, double aH, double bN, double bE,
                       double bH) {
        if (slot.bStartOnGround && index == 0) aH = bH;
        const LegClearance c = ClearanceOfLeg(aN, aE, aH, bN, bE, bH);
        ++legs;
        EXPECT_GE(c.feet, kLeastClearance) << file.path << " slot " << s << ": " << what << " leg into point " << index
                                           << ", " << c.along / kFeetPerMile << " miles along";
      };
      double n = slot.X, e = slot.Y, h = -slot.Z;
      for (int32_t k = 0; k < kNumNavPoints; ++k) {
        const MsnNavPoint& nav = slot.NavPoint[k];
        if (std::fabs(nav.X) < 0.1f && std::fabs(nav.Y) < 0.1f) continue;
        check("nav", k, n, e, h, nav.X, nav.Y, -nav.Z);
        n = nav.X, e = nav.Y, h = -nav.Z;
      }
      const MsnRoute& route = slot.Route;
      for (int32_t k = 0; k < route.NumPoints && k < kNumRoutePoints; ++k) {
        const MsnRoutePoint& from = route.Points[k == 0 ? route.NumPoints - 1 : k - 1];
        const MsnRoutePoint& to = route.Points[k];
        check("route", k + 1, from.X, from.Y, -from.Z, to.X, to.Y, -to.Z);
      }
    }
  }
  EXPECT_GT(legs, 100);
}

TEST(FlightEnvironmentTest, SkyTimeCloudsAndTrainingChoices) {
  struct Case {
    bool training;
    int32_t timeChoice, cloudChoice;
    int32_t fileTime, fileClouds;
    int32_t skyTime, clouds;
    float base, top;
  };
  const Case cases[] = {
      {false, 0, 0, 0, 1, 2, 1, 4000, 5000},      // the file's values; time 0 is dawn
      {false, 0, 0, 3, 0, 3, 0, 4000, 5000},
      {false, 0, 0, 7, 0, 0, 0, 4000, 5000},      // an unknown time of day: day
      {true, 0, 0, 2, 0, 0, 0, 4000, 6000},       // choice 0 is time 1 (day); no cloud choice keeps the base
      {true, 3, 2, 2, 0, 2, 1, 3000, 5000},       // choice 3 is time 0 (dawn); clouds at 3,000 ft
      {true, 9, 4, 0, 0, 0, 1, 10000, 12000},     // an unknown choice is time 1
      {true, 1, 6, 0, 0, 1, 1, 4000, 6000},       // clouds on, but no base of its own
  };
  for (const Case& c : cases) {
    CGame game;
    CMissionFile mission;
    mission.Environment = {4000, 5000, c.fileTime, c.fileClouds, 0, 0};
    game.CCombatSettings[29] = c.timeChoice;
    game.CCombatSettings[30] = c.cloudChoice;
    ApplyEnvironment(game, mission, c.training);
    EXPECT_EQ(game.SkyTime, c.skyTime) << c.timeChoice << " " << c.fileTime;
    EXPECT_EQ(game.bClouds, c.clouds);
    EXPECT_EQ(game.CloudBase, c.base);
    EXPECT_EQ(game.CloudTop, c.top);
    EXPECT_EQ(game.bTraining, c.training ? 1 : 0);
  }
}

TEST(FlightAircraftRulesTest, AttitudeAndClassMask) {
  MsnSlot slot{};
  struct Case {
    float roll, pitch, heading;
    float wantRoll, wantPitch, wantHeading;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {10, 20, 30, 10, 20, 30},   {200, -95, -90, 0, 0, 270}, {-180, 90, -400, -180, 90, 0},
      {nan, nan, nan, 0, 0, 0},
  };
  for (const Case& c : cases) {
    slot.Roll = c.roll;
    slot.Pitch = c.pitch;
    slot.Heading = c.heading;
    float roll = -1, pitch = -1, heading = -1;
    StartAttitude(slot, roll, pitch, heading);
    EXPECT_EQ(roll, c.wantRoll);
    EXPECT_EQ(pitch, c.wantPitch);
    EXPECT_EQ(heading, c.wantHeading);
  }
  slot.Controller = 0;
  EXPECT_EQ(PlaneClassMask(slot, 3, 3), 0x40002u);
  slot.Controller = 5;
  EXPECT_EQ(PlaneClassMask(slot, 3, 0), 0x40010u);
  EXPECT_EQ(PlaneClassMask(slot, 3, 3), 0x40012u) << "the AI aircraft that carries the camera";
}

TEST(MissionMessagesTest, OnlyControlSoundAICommandAndMissionEventClasses) {
  for (uint32_t allowed : {uint32_t{CONTROL_MESSAGE_CLASS}, uint32_t{SOUND_CUE_MESSAGE_CLASS},
                           uint32_t{AI_COMMAND_MESSAGE_CLASS}, uint32_t{MISSION_EVENT_MESSAGE_CLASS},
                           CONTROL_MESSAGE_CLASS | MISSION_EVENT_MESSAGE_CLASS})
    EXPECT_TRUE(MissionMayPost(int32_t(allowed))) << allowed;
  for (int32_t refused : {0, int32_t(SYSTEM_MESSAGE_CLASS), int32_t(SETUP_MESSAGE_CLASS), int32_t(SCREEN_MESSAGE_CLASS),
                          int32_t(SOUND_CONTROL_MESSAGE_CLASS), int32_t(SYSTEM_MESSAGE_CLASS | CONTROL_MESSAGE_CLASS),
                          int32_t(NETWORK_MESSAGE_CLASS), -1, int32_t(0x80000000)})
    EXPECT_FALSE(MissionMayPost(refused)) << refused;
}

// A set-up process for the builder's plane maker; it shows no wait page.
class QuietSetup : public CSetupProcess {
 public:
  explicit QuietSetup(PlaneFixture& f) : CSetupProcess(&f.game, &f.executeList, &f.postOffice, &f.gameHandle, 5, 0, 0) {}
  int ShowWaitPage(int, platform::Surface*, platform::Surface*) override { return 1; }
};

// The planes of a mission, made in a folder that holds the cockpit message
// map the player's plane reads, with the pilots and flight models of the
// makers the shell installs.
class SlotPlaneTest : public PlaneFixture {
 protected:
  SlotPlaneTest() {
    InstallAircraftMakers();
    const std::string map = writers::WriteOverlayMap(writers::StandInOverlayMessages());
    std::string error;
    EXPECT_TRUE(writers::WriteFileBytes("KelvoData/overlay_map.dat", std::vector<uint8_t>(map.begin(), map.end()), error))
        << error;
    mission = writers::NewMission();
    for (int32_t slot : {0, 1, 2}) {
      MsnSlot& s = mission.Slots[slot];
      s.Controller = slot == 0 ? 0 : 1;
      s.TypeCode = kF86TypeCode;
      s.Side = slot == 2 ? 1 : 0;
      s.Skill = 2;
      s.X = 1000.0 * slot;
      s.Y = 2000;
      s.Z = -5000;
      s.Heading = 90;
      s.Speed = 300;
    }
  }
  CPlaneObject* Make(int32_t slot) { return MakeSlotPlane(setup, world.get(), mission, slot); }

  kelvo_test::TempFolder folder;
  CMissionFile mission;
  QuietSetup setup{*this};
};

TEST_F(SlotPlaneTest, WithoutAPilotOrFlightModelMakerNoPlaneIsMade) {
  const AircraftMakers installed = PlaneMakers;
  for (bool keepPilotMaker : {false, true}) {
    SCOPED_TRACE(keepPilotMaker);
    PlaneMakers = installed;
    if (keepPilotMaker) {
      PlaneMakers.MakeFlightModel = nullptr;
    } else {
      PlaneMakers.MakeAIPilot = nullptr;
    }
    kelvo_test::BoxCounter boxes;
    EXPECT_EQ(Make(0), nullptr);
    EXPECT_EQ(boxes.count, 1) << "the refusal is reported";
  }
  PlaneMakers = installed;
  CPlaneObject* plane = Make(0);
  ASSERT_NE(plane, nullptr);
  EXPECT_NE(plane->pAIPilot, nullptr);
  EXPECT_NE(plane->pFlightModel, nullptr);
}

TEST_F(SlotPlaneTest, ASlotsValuesReachItsPlane) {
  MsnSlot& s = mission.Slots[0];
  s.NavPoint[2] = {1, 2, 3, 123456.0f};
  s.NavJumpValue = 7;
  s.BombLoad = 204;
  s.Ammo = 1600;
  s.Rockets = 8;
  s.bStartOnGround = 1;
  s.AutopilotCode = 2;
  s.FlightNumber = 2;
  s.FormationSlot = 5;
  s.AdfStation = 4;
  s.Waypoint[0].Param[0] = 1;
  mission.GroundObjects[3] = {1, 81};
  mission.GroundObjects[25] = {1, 81};  // only objects 0..19 are landing zones
  game.GameMode = kCustomCombatMode;
  game.CCombatSettings[15] = 1;
  CPlaneObject* plane = Make(0);
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->WarpRoutePoint[2], 12);
  EXPECT_EQ(plane->WarpWaypoint[2], 3);
  EXPECT_EQ(plane->WarpHeading[2], 456.0f);
  EXPECT_EQ(plane->WarpZ[2], 3.0f);
  EXPECT_EQ(plane->NavJumpValue, 7);
  EXPECT_EQ(plane->nBombs, 4);
  EXPECT_EQ(plane->nNapalm, 2);
  EXPECT_EQ(plane->nAmmo, 1600);
  EXPECT_EQ(plane->nRockets, 8);
  EXPECT_EQ(plane->fGear, 1.0f);
  EXPECT_EQ(plane->fFlaps, 0.5f) << "full flaps only for the F-51";
  EXPECT_EQ(plane->bGearRequest, 1);
  EXPECT_EQ(plane->fAutopilot, 0.5f);
  EXPECT_EQ(plane->bHuman, 1);
  EXPECT_EQ(plane->fControlMode, 3.0f);
  EXPECT_EQ(plane->FlightPosition, 2);
  EXPECT_EQ(plane->nFormationSlot, 5);
  EXPECT_EQ(plane->RadioChannel, 4);
  EXPECT_EQ(plane->WingNumber, 1);
  EXPECT_EQ(plane->ZoneSide[3], 1);
  EXPECT_EQ(plane->bInvulnerable, 0) << "the player's damage counting leaves the aircraft hittable";
  EXPECT_NEAR(plane->vVelocity.y, 440.01f, 0.001f) << "300 mph along the nose, due east";
  EXPECT_NEAR(plane->vVelocity.x, 0, 0.01f);
  EXPECT_NEAR(plane->fSpeed, 440.01f, 0.001f) << "the pitch loop's speed from the first sub-step";
  EXPECT_NE(plane->pAIPilot, nullptr);
  EXPECT_NE(plane->pFlightModel, nullptr);
}

TEST_F(SlotPlaneTest, AnAIPilotGetsTheWaypointsAndRouteWithoutForbiddenMessages) {
  MsnSlot& s = mission.Slots[1];
  s.Waypoint[0].Action = 4;  // attack
  s.Waypoint[0].Msg1Class = MISSION_EVENT_MESSAGE_CLASS;
  s.Waypoint[0].Msg2Class = SYSTEM_MESSAGE_CLASS;
  for (int p = 0; p < 8; ++p) s.Waypoint[0].Param[p] = p + 1;
  s.Waypoint[1].Action = 9;  // outside the table
  s.Route.NumPoints = 2;
  s.Route.Points[0] = {250, 1, 2, 3, 5, SETUP_MESSAGE_CLASS, 0, 0};
  s.Route.Points[1] = {250, 4, 5, 6, 6, SOUND_CUE_MESSAGE_CLASS, 0, 0};
  s.AIParamF = 2.5f;
  s.AIParamI = 3;
  CPlaneObject* plane = Make(1);
  ASSERT_NE(plane, nullptr);
  const CAIPilot& pilot = *plane->pAIPilot;
  EXPECT_EQ(pilot.nWaypointTactic, 12);
  EXPECT_EQ(pilot.nTactic, 11);
  EXPECT_EQ(pilot.aWaypoints[0].nMsgClass[0], MISSION_EVENT_MESSAGE_CLASS);
  EXPECT_EQ(pilot.aWaypoints[0].nMsgClass[1], -1) << "no system request from mission data";
  EXPECT_EQ(pilot.aWaypoints[1].nTactic, -1);
  EXPECT_EQ(pilot.nRouteCount, 2);
  EXPECT_EQ(pilot.nRouteMsgClass[0], -1) << "no set-up request either";
  EXPECT_EQ(pilot.nRouteMsgClass[1], SOUND_CUE_MESSAGE_CLASS);
  EXPECT_EQ(pilot.vRoutePoint[1].z, 6.0f);
  EXPECT_EQ(pilot.fAggression, 2.5f);
  EXPECT_EQ(pilot.fBingoFuel, 3.0f);
  EXPECT_EQ(plane->fControlMode, 0.0f);
  EXPECT_EQ(plane->fSkill, 2.0f);
}

TEST_F(SlotPlaneTest, TheSecondPassLinksSlotsLeadersEscortsAndFirstTactics) {
  mission.Slots[1].LeaderSlot = 0;
  mission.Slots[1].EscortSlot = 2;
  mission.Slots[1].Relation[0] = {2, 3};
  mission.Slots[1].Relation[1] = {9, 4};  // an empty slot
  mission.Slots[1].Waypoint[0].Action = 3;  // join: leader and formation slot from the parameters
  mission.Slots[1].Waypoint[0].Param[0] = 2;
  mission.Slots[1].Waypoint[0].Param[1] = 6;
  mission.Slots[2].Waypoint[0].Action = 0;  // orbit: eight values in the pilot's order
  for (int p = 0; p < 8; ++p) mission.Slots[2].Waypoint[0].Param[p] = p;
  SlotPlanes planes{};
  for (int32_t slot : {0, 1, 2}) planes[size_t(slot)] = Make(slot);
  LinkSlotPlanes(mission, planes);
  const CAIPilot& wingman = *planes[1]->pAIPilot;
  for (int32_t slot = 0; slot < 16; ++slot) EXPECT_EQ(wingman.apSlotPlane[slot], planes[size_t(slot)]);
  EXPECT_EQ(wingman.apRolePlane[3], planes[2]);
  EXPECT_EQ(wingman.apRolePlane[4], nullptr);
  EXPECT_EQ(wingman.pAssignedTarget, planes[2]);
  EXPECT_EQ(planes[1]->pLeader, planes[2]) << "the join tactic's leader replaces the slot's";
  EXPECT_EQ(planes[1]->nFormationSlot, 6);
  EXPECT_EQ(planes[0]->pLeader, nullptr);
  const CAIPilot& orbiter = *planes[2]->pAIPilot;
  const float orbit[8] = {orbiter.vOrbitCentre.x, orbiter.vOrbitCentre.y, orbiter.vOrbitCentre.z, orbiter.fOrbitDirX,
                          orbiter.fOrbitDirY,     orbiter.fOrbitSpeed,    orbiter.fOrbitLoad,     orbiter.fOrbitPeriod};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(orbit[i], float(i)) << "orbit parameter " << i;
}

// Tactic parameters are doubles the reader leaves as they are: a slot,
// formation place or count they name outside its range names nothing.
TEST_F(SlotPlaneTest, FirstTacticParametersOutOfRangeNameNothing) {
  mission.Slots[0].Waypoint[0].Param[0] = std::nan("");  // the player's wingman number
  mission.Slots[1].Waypoint[0].Action = 2;  // reference: the slot in p0
  mission.Slots[1].Waypoint[0].Param[0] = 99;
  mission.Slots[2].Waypoint[0].Action = 3;  // join: the leader in p0, the formation place in p1
  mission.Slots[2].Waypoint[0].Param[0] = -5;
  mission.Slots[2].Waypoint[0].Param[1] = 12;
  mission.Slots[2].FormationSlot = 4;
  SlotPlanes planes{};
  for (int32_t slot : {0, 1, 2}) planes[size_t(slot)] = Make(slot);
  LinkSlotPlanes(mission, planes);
  EXPECT_EQ(planes[0]->WingNumber, 0);
  EXPECT_EQ(planes[1]->pAIPilot->nFormationSlot, -1);
  EXPECT_EQ(planes[1]->pAIPilot->pFormationRef, nullptr);
  EXPECT_EQ(planes[2]->pLeader, nullptr);
  EXPECT_EQ(planes[2]->nFormationSlot, 4);
  mission.Slots[2].Waypoint[0].Action = 6;  // landing: the first step in p6
  mission.Slots[2].Waypoint[0].Param[6] = 1e300;
  CPlaneObject* plane = Make(2);
  LinkSlotPlanes(mission, {planes[0], planes[1], plane});
  EXPECT_EQ(plane->pAIPilot->nLandingStep, 0);
}

}  // namespace
