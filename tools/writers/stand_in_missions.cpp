#include "tools/writers/stand_in_missions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "core/aircraft_type_table.h"
#include "core/pilots/career_aircraft.h"
#include "core/process_ids.h"
#include "core/training_lessons.h"
#include "core/units.h"
#include "flight/body/body_constants.h"
#include "flight/flight_model_table.h"
#include "sim/builder/mission_path.h"
#include "sim/plane/formation_offsets.h"
#include "sim/plane/plane_tables.h"
#include "sim/training/range_targets.h"
#include "tools/writers/made_once.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_korea.h"

namespace writers {
namespace {

constexpr int32_t kFriendly = 0, kEnemy = 1;
constexpr int32_t kPlayer = 0, kComputer = 1, kEmpty = -1;
constexpr int32_t kOrbit = 0, kJoinLeader = 3, kLand = 6;  // waypoint actions
constexpr int32_t kNeverReached = -1;                        // waypoint kind
constexpr double kAltitudeZ = -10000.0;
constexpr double kFrontNorth = 211250.0, kFrontEast = -501600.0;
// Each leader starts this far from the meeting point, so that the sides,
// closing at some 1,100 to 1,300 ft/s, meet about 20 s after the start:
// time for a player to find the enemy on the readout and line up on it.
constexpr double kHeadOnSeparation = 2.5 * kFeetPerMile;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The formation slot each position of a flight keeps on its leader: #2
// behind his left wing, #3 behind his right, #4 further back on the right,
// #5 behind him.
constexpr int32_t kFormationSlotOfPosition[5] = {0, 1, 0, 5, 2};

struct Placement {
  int32_t side, controller;
  AircraftTypeCode typeCode;
  int32_t leaderSlot, position;  // position 0 leads the flight
};

// Whether the type flies on a jet engine, as its flight constants say.
bool IsJet(AircraftTypeCode type) {
  const BodyConstants* body = SingleBodyConstants(type);
  return body && body->engine.kind == EngineLawKind::Jet;
}

// Every jet of the data set's missions starts with the F-86's full load and
// at 400 mph; every propeller aircraft with the data set's own load, at
// 250 mph.
constexpr int32_t kPropellerRounds = 1200;
constexpr float kPropellerFuel = 1600.0f;
constexpr float kJetSpeed = 400.0f, kPropellerSpeed = 250.0f;

void SetAircraft(MsnSlot& slot, const Placement& p) {
  slot.Side = p.side;
  slot.Controller = p.controller;
  slot.Skill = 1;
  slot.TypeCode = p.typeCode;
  slot.FlightNumber = p.position + 1;
  slot.LeaderSlot = p.position == 0 ? -1 : p.leaderSlot;
  const bool jet = IsJet(p.typeCode);
  const AircraftType& jetLoad = AircraftTypeEntry(kF86TypeCode);
  slot.Ammo = jet ? jetLoad.Ammo : kPropellerRounds;
  slot.Fuel = jet ? jetLoad.Fuel : kPropellerFuel;
  slot.Speed = jet ? kJetSpeed : kPropellerSpeed;
  slot.AIParamF = 1.0f;
  slot.AdfStation = 0;
  slot.FormationSlot = kFormationSlotOfPosition[p.position];
}

// The north and east parts of the unit vector along a heading in degrees.
struct Direction {
  double north, east;
};
Direction DirectionOf(float headingDegrees) {
  return {std::cos(headingDegrees * kRadiansPerDegree), std::sin(headingDegrees * kRadiansPerDegree)};
}

// A point of the world: north, east and down, in feet.
struct Place {
  double north, east, z;
};

// The station of a formation slot off a leader flying level on a heading:
// where the wingman of that slot keeps formation on him.
Place StationOff(const Place& leader, float heading, int32_t formationSlot) {
  const auto& offset = kFormationOffsets[formationSlot];
  const Direction ahead = DirectionOf(heading);
  return {leader.north + ahead.north * offset.x - ahead.east * offset.y,
          leader.east + ahead.east * offset.x + ahead.north * offset.y, leader.z + offset.z};
}

// A wingman starts on his station off his leader's start, on his heading.
void PlaceOnStation(MsnSlot& wingman, const MsnSlot& leader) {
  const Place station = StationOff({leader.X, leader.Y, leader.Z}, leader.Heading, wingman.FormationSlot);
  wingman.X = station.north;
  wingman.Y = station.east;
  wingman.Z = station.z;
  wingman.Heading = leader.Heading;
}

// A jump puts a wingman on his station off his leader's nav point, on the
// heading of arrival there; the nav code keeps the heading alone, so the
// jump leaves him on the waypoint he flies.
MsnNavPoint NavPointOnStation(const MsnNavPoint& leaderNav, int32_t formationSlot) {
  const float heading = float(int32_t(leaderNav.NavCode) % 1000);
  const Place station = StationOff({leaderNav.X, leaderNav.Y, leaderNav.Z}, heading, formationSlot);
  return {float(station.north), float(station.east), float(station.z), heading};
}

constexpr double kOrbitLoadFactor = 2.0;

// The orbit of tactic 0 round a point: centre, the direction of its long
// axis, speed (mph), load factor of its turns and period (s; 0: one full
// turn).
void SetOrbit(MsnWaypoint& waypoint, double north, double east, double z, const Direction& axis, double speed,
              double loadFactor = kOrbitLoadFactor, double period = 0) {
  const double orbit[8] = {north, east, z, axis.north, axis.east, speed, loadFactor, period};
  for (int32_t p = 0; p < 8; ++p) waypoint.Param[p] = orbit[p];
}

// The leader patrols round a point, its orbit's long axis along the given
// direction at its start speed; wingmen join their leader. Neither waypoint
// is ever reached: the leader keeps its patrol and the wingman its leader
// (the waypoints after them are the file's empty ones).
void SetFirstWaypoint(MsnSlot& slot, const Placement& p, double north, double east, double z, const Direction& axis) {
  MsnWaypoint& first = slot.Waypoint[0];
  first.Kind = kNeverReached;
  if (p.position == 0) {
    first.Action = kOrbit;
    first.X = north;
    first.Y = east;
    first.Z = z;
    SetOrbit(first, north, east, z, axis, slot.Speed);
  } else {
    first.Action = kJoinLeader;
    first.Param[0] = p.leaderSlot;
    first.Param[1] = slot.FormationSlot;
  }
}

// The start heights that custom combat's page and a modem game's lobby
// offer; the flight builder puts every aircraft at the chosen one after it
// has read the file.
constexpr double kOfferedStartHeights[] = {10000, 20000, 30000, 40000};
constexpr int32_t kReachHeight = 0;  // waypoint kind: x and y 0 make it a height

// The players choose the aircraft of a front mission after the file is
// written, so its orbits are gentle enough for every one of them: 300 mph
// in turns of 1.2 g (34 degrees of bank), which the bombers fly as well as
// the fighters, and straight legs 37,000 ft long between them.
constexpr double kFrontOrbitSpeed = 300, kFrontOrbitLoadFactor = 1.2, kFrontOrbitPeriod = 300;

// The radius of the end turns of an orbit at a speed (mph) and load factor.
double OrbitTurnRadius(double speed, double loadFactor) {
  constexpr double kGravity = 32.17;
  const double feetPerSecond = speed * kMissionFeetPerSecondPerMph<double>;
  return feetPerSecond * feetPerSecond / (kGravity * std::sqrt(loadFactor * loadFactor - 1));
}

// A leader at the front flies a racetrack whose right-hand leg runs through
// the meeting point along its start heading, the leader already on it, so
// that it meets the other side head on and enters its first turn from the
// straight leg; the two sides' racetracks lie either side of the meeting
// line.
//
// It flies it at the height its flight starts at. The file cannot know that
// height, so its waypoints hold the racetrack at each offered height in
// turn, lowest first. Each but the last is a height the leader passes once
// it is above the point halfway to the next offered height: its first
// re-plannings step it up to the racetrack of its own start height, where
// it stays.
void FlyTheFrontAtTheStartHeight(MsnSlot& leader) {
  constexpr int32_t kHeights = int32_t(std::size(kOfferedStartHeights));
  const Direction axis = DirectionOf(leader.Heading);
  const double radius = OrbitTurnRadius(kFrontOrbitSpeed, kFrontOrbitLoadFactor);
  // Left of the meeting point by the turn radius.
  const double north = kFrontNorth + axis.east * radius, east = kFrontEast - axis.north * radius;
  for (int32_t k = 0; k < kHeights; ++k) {
    const double height = kOfferedStartHeights[k];
    MsnWaypoint& waypoint = leader.Waypoint[k];
    waypoint.Action = kOrbit;
    if (k + 1 < kHeights) {
      waypoint.Kind = kReachHeight;
      waypoint.X = waypoint.Y = 0;
      waypoint.Z = -(height + kOfferedStartHeights[k + 1]) / 2;
      waypoint.Radius = 0;
    } else {
      waypoint.Kind = kNeverReached;
    }
    SetOrbit(waypoint, north, east, -height, axis, kFrontOrbitSpeed, kFrontOrbitLoadFactor, kFrontOrbitPeriod);
  }
}

// The leaders start head on across the front, their wingmen on their
// stations.
void PlaceAtFront(CMissionFile& mission, int32_t slotIndex, const Placement& p) {
  MsnSlot& slot = mission.Slots[slotIndex];
  SetAircraft(slot, p);
  if (p.position == 0) {
    const bool headingSouth = p.side == kFriendly;
    slot.Heading = headingSouth ? 180.0f : 0.0f;
    slot.X = kFrontNorth + (headingSouth ? kHeadOnSeparation : -kHeadOnSeparation);
    slot.Y = kFrontEast;
    slot.Z = kAltitudeZ;
    FlyTheFrontAtTheStartHeight(slot);
  } else {
    PlaceOnStation(slot, mission.Slots[p.leaderSlot]);
    SetFirstWaypoint(slot, p, kFrontNorth, kFrontEast, kAltitudeZ, DirectionOf(slot.Heading));
  }
}

// A field flown from or to: its landing zone, runway centre (world feet),
// field elevation and the heading along the runway.
struct HomeField {
  int32_t zone;
  double north, east;
  double elevation;
  float runwayHeading;
};

// The runway of an airfield is its landing zone (the game's own table): the
// zone gives the centre, the elevation and the axis, the field only which
// way along the axis it is flown.
enum class AlongRunway { TowardNorthOrEast, TowardSouthOrWest };
HomeField AirfieldOfZone(int32_t zone, AlongRunway way) {
  const LandingZone& landing = kLandingZones[zone];
  const bool runsNorth = landing.half.x >= landing.half.y;
  const bool forward = way == AlongRunway::TowardNorthOrEast;
  const float heading = runsNorth ? (forward ? 0.0f : 180.0f) : (forward ? 90.0f : 270.0f);
  return {zone, landing.centre.x, landing.centre.y, -landing.centre.z, heading};
}

// The home airfields of the two sides, landed on east and south.
const HomeField kHomeFields[2] = {AirfieldOfZone(3, AlongRunway::TowardNorthOrEast),
                                  AirfieldOfZone(4, AlongRunway::TowardSouthOrWest)};
constexpr int32_t kLandingZoneObject = 81;
constexpr int32_t kFirstZone = 20;

// Each side lands at its home field, the one its readout has a nav point
// on; from the front they lie 80 to 100 miles away.
void AddHomeLandingZones(CMissionFile& mission) {
  for (int32_t side = 0; side < 2; ++side) mission.GroundObjects[kHomeFields[side].zone] = {side, kLandingZoneObject};
}

CMissionFile FrontMission(int32_t friendlySlots, int32_t enemySlots, int32_t flyingPerSide) {
  CMissionFile mission = NewMission();
  for (int32_t i = 0; i < friendlySlots; ++i) {
    int32_t controller = i == 0 ? kPlayer : (i < flyingPerSide ? kComputer : kEmpty);
    PlaceAtFront(mission, i, {kFriendly, controller, kF86TypeCode, 0, i});
  }
  for (int32_t j = 0; j < enemySlots; ++j) {
    int32_t controller = j < flyingPerSide ? kComputer : kEmpty;
    PlaceAtFront(mission, 4 + j, {kEnemy, controller, kMig15TypeCode, 4, j});
  }
  AddHomeLandingZones(mission);
  mission.Environment = {-1.0f, -1.0f, 1, 0, 0, 3600.0f};
  return mission;
}


// What a sortie flies: the player's and his wingman's type, the enemy pair's
// type (negative: no enemies), the side, and whether it starts on the
// runway.
struct Sortie {
  AircraftTypeCode playerType, wingmanType, enemyType;
  int32_t side;
  bool onRunway;
  double patrolMiles;  // from home toward the front
  // Another field than the side's home: the lessons' training airfield or
  // the approach to the gunnery range; its heading is the way out.
  const HomeField* field = nullptr;
};

// The training airfield (landing zone 9, taken off from due north) and a
// point a mile north of the gunnery range's first target, facing it.
const HomeField kTrainingField = AirfieldOfZone(9, AlongRunway::TowardNorthOrEast);
constexpr HomeField kRangeApproach = {9, kRangeTargets[0][0] + kFeetPerMile, kRangeTargets[0][1], -kRangeTargets[0][2],
                                       180.0f};

// The objectives the briefing gives: landing at home and, when the sortie
// meets enemies, one aircraft shot down by the player first. Both are goals
// of the success list, so a landing without the kill is no success; the
// kill is list A's goal too. List columns: 1 left out, 2 must be met.
void AddSortieObjectives(CMissionFile& mission, const HomeField& home, bool enemies) {
  constexpr int32_t kSuccessColumn = 0, kListAColumn = 4, kMustBeMet = 2;
  MsnObjectives& o = mission.Objectives;
  o.ObjKind[0] = 15;
  o.ObjTarget[0] = kFirstZone + home.zone;
  o.ObjAgent[0] = 0;
  o.ListCol[kSuccessColumn][0] = kMustBeMet;
  if (!enemies) return;
  o.ObjKind[1] = 16;
  o.ObjTarget[1] = 1;
  o.ObjAgent[1] = 0;
  o.ListCol[kSuccessColumn][1] = kMustBeMet;
  o.ListCol[kListAColumn][1] = kMustBeMet;
}

// An airborne start is two miles short of the field, outbound, 1,500 ft
// above the field, or higher where the ground of its first two minutes out
// at its start speed comes within 1,000 ft of that: a pilot who holds his
// start height on the way out clears every hill of the first leg.
constexpr double kStartBack = 2 * kFeetPerMile;
double AirborneStartHeight(const HomeField& home, const Direction& out, double speedMph) {
  constexpr double kLeastHeight = 1500, kClearance = 1000, kFirstLegSeconds = 120, kStep = 250, kRoundTo = 100;
  const double reach = speedMph * kMissionFeetPerSecondPerMph<double> * kFirstLegSeconds;
  double highest = 0;
  for (double along = -kStartBack; along <= reach - kStartBack; along += kStep) {
    highest = std::max(highest, double(KoreaRelief().height(home.north + out.north * along, home.east + out.east * along)));
  }
  return std::max(kLeastHeight, std::ceil((highest + kClearance - home.elevation) / kRoundTo) * kRoundTo);
}

void PlaceSortieAircraft(MsnSlot& slot, const HomeField& home, double northOffset, double eastOffset,
                         double heightAboveField, float heading) {
  slot.X = home.north + northOffset;
  slot.Y = home.east + eastOffset;
  slot.Z = -(home.elevation + heightAboveField);
  slot.Heading = heading;
}

// The highest ground under the straight line between two points.
double HighestGroundBetween(double aNorth, double aEast, double bNorth, double bEast) {
  constexpr double kStep = 250;
  const double length = std::hypot(bNorth - aNorth, bEast - aEast);
  const int32_t steps = std::max(1, int32_t(length / kStep));
  double highest = 0;
  for (int32_t i = 0; i <= steps; ++i) {
    const double k = double(i) / steps;
    highest = std::max(highest, double(KoreaRelief().height(aNorth + k * (bNorth - aNorth), aEast + k * (bEast - aEast))));
  }
  return highest;
}

// A leg's height above the sea: at least the given one, and 1,000 ft above
// the highest ground under the leg, rounded up to 100 ft.
double LegHeight(double least, double aNorth, double aEast, double bNorth, double bEast) {
  constexpr double kClearance = 1000, kRoundTo = 100;
  const double needed = HighestGroundBetween(aNorth, aEast, bNorth, bEast) + kClearance;
  return std::max(least, std::ceil(needed / kRoundTo) * kRoundTo);
}

// The way a sortie flies, each point with its height above the sea and the
// heading on arrival: out to the patrol point, back to the initial point
// 8 miles out on the home runway's extended centre line, and down it to the
// final approach 4 miles out, lined up with the runway. Every leg clears the
// ground under it by 1,000 ft.
struct SortieLeg {
  double north, east, height;
  float heading;
};
struct SortieWay {
  SortieLeg patrol, initial, final;
};
SortieWay WayOfSortie(const HomeField& home, const MsnSlot& start, double patrolNorth, double patrolEast,
                      float outbound) {
  constexpr double kInitialMiles = 8, kFinalMiles = 4, kCruiseAboveField = 6000, kInitialAboveField = 2500,
                   kFinalAboveField = 1500;
  const Direction in = DirectionOf(home.runwayHeading);
  const double iN = home.north - in.north * kInitialMiles * kFeetPerMile;
  const double iE = home.east - in.east * kInitialMiles * kFeetPerMile;
  const double fN = home.north - in.north * kFinalMiles * kFeetPerMile;
  const double fE = home.east - in.east * kFinalMiles * kFeetPerMile;
  const double cruise = std::max(LegHeight(home.elevation + kCruiseAboveField, start.X, start.Y, patrolNorth, patrolEast),
                                 LegHeight(0, fN, fE, patrolNorth, patrolEast));
  const double initial = LegHeight(home.elevation + kInitialAboveField, patrolNorth, patrolEast, iN, iE);
  const double final = LegHeight(home.elevation + kFinalAboveField, iN, iE, fN, fE);
  return {{patrolNorth, patrolEast, cruise, outbound},
          {iN, iE, initial, home.runwayHeading},
          {fN, fE, final, home.runwayHeading}};
}

// The route the computer flies (a loop, back out from the final approach)
// and the nav points the player jumps to and the autopilot flies, the same
// three points; nav points 3 and 4 are left out.
void AddRoute(MsnSlot& slot, const SortieWay& way) {
  const SortieLeg* legs[3] = {&way.patrol, &way.initial, &way.final};
  slot.Route.NumPoints = 3;
  for (int32_t i = 0; i < 3; ++i) {
    MsnRoutePoint& point = slot.Route.Points[i];
    point.Speed = slot.Speed;
    point.X = legs[i]->north;
    point.Y = legs[i]->east;
    point.Z = -legs[i]->height;
    slot.NavPoint[i] = {float(legs[i]->north), float(legs[i]->east), float(-legs[i]->height),
                        float(int32_t(legs[i]->heading))};
  }
}

// The wingman keeps following its leader until ordered otherwise: its join
// waypoint is never reached, and its jumps put it on its station off the
// leader's nav points and keep it on that waypoint. Its last leg, which the
// order home starts, lands it at the home field.
void KeepWingmanOnItsLeader(MsnSlot& slot, const MsnSlot& leader, const HomeField& home) {
  constexpr double kGlideSlope = 0.0524;  // 3 degrees
  slot.Waypoint[0].Kind = kNeverReached;
  for (int32_t k = 0; k < kNumNavPoints; ++k) {
    const MsnNavPoint& nav = leader.NavPoint[k];
    if (nav.X == 0 && nav.Y == 0) continue;
    slot.NavPoint[k] = NavPointOnStation(nav, slot.FormationSlot);
  }
  MsnWaypoint& last = slot.Waypoint[kNumWaypoints - 1];
  const double heading = home.runwayHeading * kRadiansPerDegree;
  last.Action = kLand;
  last.Kind = kNeverReached;
  const double landing[7] = {home.north, home.east, -home.elevation, std::cos(heading), std::sin(heading), kGlideSlope, -1};
  for (int32_t p = 0; p < 7; ++p) last.Param[p] = landing[p];
}

// The enemy pair meets the player's flight on its way out: its leader
// orbits the point of the route that the player, flying it at his cruise
// speed from his start, reaches after kMeetSeconds.
constexpr double kMeetSeconds = 90;
// The enemy pair of a sortie starts further out on the route than the point
// it orbits, flying in toward it, which it reaches after kInboundSeconds at
// its own cruise speed; its wingman follows it.
constexpr double kInboundSeconds = 30;
constexpr int32_t kEnemyLeaderSlot = 4;

struct EnemyPair {
  int32_t side;
  AircraftTypeCode typeCode;
  float outbound;  // the player's way out; the pair flies in against it
  double north, east, z;  // the point its leader orbits
  double inboundSeconds;  // of flight at its cruise speed to that point
  double patrolNorth, patrolEast;  // the player's patrol point
};

// When the player jumps to his patrol point, the pair's leader jumps to
// 2 miles beyond it, flying in toward him, and its wingman to his station
// off the leader; the pair has no other nav point.
void SetEnemyNavPoints(MsnSlot& leader, MsnSlot& wingman, const EnemyPair& pair) {
  constexpr double kBeyondPatrol = 2 * kFeetPerMile;
  const Direction out = DirectionOf(pair.outbound);
  leader.NavPoint[0] = {float(pair.patrolNorth + out.north * kBeyondPatrol),
                        float(pair.patrolEast + out.east * kBeyondPatrol), float(pair.z),
                        float(int32_t(pair.outbound + 180.0f) % 360)};
  wingman.NavPoint[0] = NavPointOnStation(leader.NavPoint[0], wingman.FormationSlot);
}

void AddEnemyPair(CMissionFile& mission, const EnemyPair& pair) {
  const Direction out = DirectionOf(pair.outbound);
  for (int32_t j = 0; j < 2; ++j) {
    MsnSlot& slot = mission.Slots[kEnemyLeaderSlot + j];
    SetAircraft(slot, {pair.side, kComputer, pair.typeCode, kEnemyLeaderSlot, j});
    if (j == 0) {
      const double beyond = slot.Speed * kMissionFeetPerSecondPerMph<double> * pair.inboundSeconds;
      slot.X = pair.north + out.north * beyond;
      slot.Y = pair.east + out.east * beyond;
      slot.Z = pair.z;
      slot.Heading = pair.outbound + 180.0f;
    } else {
      PlaceOnStation(slot, mission.Slots[kEnemyLeaderSlot]);
    }
    SetFirstWaypoint(slot, {pair.side, 0, pair.typeCode, kEnemyLeaderSlot, j}, pair.north, pair.east, pair.z, out);
  }
  SetEnemyNavPoints(mission.Slots[kEnemyLeaderSlot], mission.Slots[kEnemyLeaderSlot + 1], pair);
}

void AddEnemyPairOnTheRoute(CMissionFile& mission, const Sortie& sortie, float outbound, double cruiseZ) {
  const MsnSlot& player = mission.Slots[0];
  const double meeting = player.Speed * kMissionFeetPerSecondPerMph<double> * kMeetSeconds;
  const Direction out = DirectionOf(outbound);
  const int32_t enemySide = sortie.side == kFriendly ? kEnemy : kFriendly;
  AddEnemyPair(mission, {enemySide, sortie.enemyType, outbound, player.X + out.north * meeting,
                         player.Y + out.east * meeting, cruiseZ, kInboundSeconds, player.Route.Points[0].X,
                         player.Route.Points[0].Y});
}

CMissionFile MakeSortieMission(const Sortie& sortie) {
  CMissionFile mission = NewMission();
  const HomeField& home = sortie.field ? *sortie.field : kHomeFields[sortie.side];
  const float outbound = sortie.field ? home.runwayHeading : (sortie.side == kFriendly ? 0.0f : 180.0f);
  const auto [outNorth, outEast] = DirectionOf(outbound);
  const double patrolNorth = home.north + outNorth * sortie.patrolMiles * kFeetPerMile;
  const double patrolEast = home.east + outEast * sortie.patrolMiles * kFeetPerMile;

  for (int32_t i = 0; i < 2; ++i) {
    MsnSlot& slot = mission.Slots[i];
    SetAircraft(slot, {sortie.side, i == 0 ? kPlayer : kComputer, i == 0 ? sortie.playerType : sortie.wingmanType,
                       0, i});
    if (sortie.onRunway) {
      slot.bStartOnGround = 1;
      slot.Speed = 0;
      // On the runway behind its centre, the wingman to the left.
      const double heading = home.runwayHeading * kRadiansPerDegree;
      const double back = -900.0 - i * 200.0, left = i * 120.0;
      PlaceSortieAircraft(slot, home, back * std::cos(heading) + left * std::sin(heading),
                          back * std::sin(heading) - left * std::cos(heading), 6.0, home.runwayHeading);
    } else if (i == 0) {
      const double height = AirborneStartHeight(home, {outNorth, outEast}, slot.Speed);
      PlaceSortieAircraft(slot, home, -outNorth * kStartBack, -outEast * kStartBack, height, outbound);
    } else {
      PlaceOnStation(slot, mission.Slots[0]);
    }
  }
  const SortieWay way = WayOfSortie(home, mission.Slots[0], patrolNorth, patrolEast, outbound);
  const double cruiseZ = -way.patrol.height;
  for (int32_t i = 0; i < 2; ++i) {
    MsnSlot& slot = mission.Slots[i];
    SetFirstWaypoint(slot, {sortie.side, 0, slot.TypeCode, 0, i}, patrolNorth, patrolEast, cruiseZ, {outNorth, outEast});
    AddRoute(slot, way);
  }
  mission.Slots[0].Waypoint[0].Param[0] = 1;  // the player's wingman is slot 1
  KeepWingmanOnItsLeader(mission.Slots[1], mission.Slots[0], home);

  const bool enemies = sortie.enemyType != kNoTypeCode;
  if (enemies) AddEnemyPairOnTheRoute(mission, sortie, outbound, cruiseZ);
  AddHomeLandingZones(mission);
  if (sortie.field) mission.GroundObjects[home.zone] = {sortie.side, kLandingZoneObject};
  AddSortieObjectives(mission, home, enemies);
  mission.Environment = {-1.0f, -1.0f, 1, 0, 0, 3600.0f};
  return mission;
}

// The mission of a sortie, made once and kept for every thread: the files,
// pages, maps and briefings of a career's missions ask for the same few
// sorties again and again, on several threads, and each is made by sampling
// the relief along its legs.
CMissionFile SortieMission(const Sortie& sortie) {
  using Key = std::tuple<AircraftTypeCode, AircraftTypeCode, AircraftTypeCode, int32_t, bool, double, const HomeField*>;
  static MadeOnce<Key, CMissionFile> made;
  const Key key{sortie.playerType, sortie.wingmanType, sortie.enemyType, sortie.side,
                sortie.onRunway,   sortie.patrolMiles, sortie.field};
  return made.Get(key, [&] { return MakeSortieMission(sortie); });
}

// The enemy each career aircraft meets.
struct CareerEnemy {
  CareerAircraftCode aircraft;
  AircraftTypeCode enemy;
};
constexpr CareerEnemy kCareerEnemies[] = {
    {kCareerF51, kYak9TypeCode}, {kCareerF80, kMig15TypeCode}, {kCareerF86, kMig15TypeCode},
    {kCareerF4U, kLa7TypeCode},  {kCareerAD4, kYak9TypeCode},  {kCareerF9F, kMig15TypeCode},
    {kCareerYak9, kF51TypeCode}, {kCareerMig15, kF86TypeCode},
};
static_assert([] {
  for (int32_t code = 0; code < kNumCareerAircraft; ++code) {
    if (CareerAircraftNumber(kCareerEnemies[code].aircraft) != code) return false;
  }
  return std::size(kCareerEnemies) == kNumCareerAircraft;
}(), "each career aircraft's enemy stands at the index of its code");

// A mission file the flight reads below ".\\Missions\\", below the data root
// with '/' separators.
std::string MissionsPath(std::string file) {
  std::replace(file.begin(), file.end(), '\\', '/');
  return "Missions/" + file;
}

// The Soviet air force flies for side 1, the US services for side 0.
int32_t SideOfService(ServiceId service) { return service == kSovietService ? kEnemy : kFriendly; }

}  // namespace

CMissionFile CustomCombatMission() { return FrontMission(4, 5, 2); }

std::pair<double, double> HomeFieldOfSide(int32_t side) {
  const HomeField& home = kHomeFields[side == 1 ? 1 : 0];
  return {home.north, home.east};
}

CMissionFile ModemMission() { return FrontMission(4, 4, 1); }

CMissionFile TestMission() {
  CMissionFile mission = SortieMission({kF86TypeCode, kF86TypeCode, kMig15TypeCode, kFriendly, false, 20});
  const HomeField& home = kHomeFields[kFriendly];
  // West of the field heading east down a shallow slope, the wingman ahead
  // on the right and the MiG further ahead on the left.
  const struct {
    int32_t slot;
    double ahead, right, height;
  } places[] = {{0, -4000, 0, 700}, {1, -3400, 80, 720}, {4, -2500, -150, 760}};
  for (const auto& place : places) {
    MsnSlot& slot = mission.Slots[place.slot];
    slot.X = home.north - place.right;
    slot.Y = home.east + place.ahead;
    slot.Z = -(home.elevation + place.height);
    slot.Heading = 90.0f;
    slot.Pitch = -4.0f;
    slot.Speed = 300.0f;
  }
  mission.Slots[5].Controller = kEmpty;
  return mission;
}

CMissionFile DogfightMission() {
  CMissionFile mission = NewMission();
  constexpr double kFightZ = -16000.0;
  constexpr double kMeetNorth = kFrontNorth + 6000.0;
  // The player watches from behind and above, flying north; his wingmen
  // lead him by a mile, the MiG pair comes head on from the north. Each
  // wingman starts on his station off his leader.
  const struct {
    int32_t slot;
    Placement placement;
    double north, east, height;
    float heading;
  } leaders[] = {
      {0, {kFriendly, kPlayer, kF86TypeCode, 0, 0}, kFrontNorth - 2500, kFrontEast, 600, 0.0f},
      {1, {kFriendly, kComputer, kF86TypeCode, 1, 0}, kFrontNorth, kFrontEast - 400, 0, 0.0f},
      {4, {kEnemy, kComputer, kMig15TypeCode, 4, 0}, kFrontNorth + 12000, kFrontEast + 400, 0, 180.0f},
  };
  const struct {
    int32_t slot;
    Placement placement;
  } wingmen[] = {{2, {kFriendly, kComputer, kF86TypeCode, 1, 1}}, {5, {kEnemy, kComputer, kMig15TypeCode, 4, 1}}};
  for (const auto& a : leaders) {
    MsnSlot& slot = mission.Slots[a.slot];
    SetAircraft(slot, a.placement);
    slot.Skill = 2;
    slot.X = a.north;
    slot.Y = a.east;
    slot.Z = kFightZ - a.height;
    slot.Heading = a.heading;
    SetFirstWaypoint(slot, a.placement, kMeetNorth, kFrontEast, kFightZ, DirectionOf(a.heading));
  }
  for (const auto& w : wingmen) {
    MsnSlot& slot = mission.Slots[w.slot];
    SetAircraft(slot, w.placement);
    slot.Skill = 2;
    PlaceOnStation(slot, mission.Slots[w.placement.leaderSlot]);
    SetFirstWaypoint(slot, w.placement, kMeetNorth, kFrontEast, kFightZ, DirectionOf(slot.Heading));
  }
  MsnSlot& player = mission.Slots[0];
  player.bInvulnerable = 1;
  player.Ammo = 0;
  player.AutopilotCode = 0;
  player.Waypoint[0].Param[0] = 1;
  AddHomeLandingZones(mission);
  mission.Environment = {-1.0f, -1.0f, 1, 0, 1, 3600.0f};  // the camera flies with the F-86 leader
  return mission;
}

CMissionFile BombRunMission() {
  CMissionFile mission = NewMission();
  // The range's ground lies about 1,160 ft above the sea.
  constexpr double kRunInFeet = 3000.0, kRunInAltitude = 1550.0;
  MsnSlot& player = mission.Slots[0];
  SetAircraft(player, {kFriendly, kPlayer, kF51TypeCode, 0, 0});
  player.BombLoad = 2;
  player.X = kRangeTargets[0][0] - kRunInFeet;
  player.Y = kRangeTargets[0][1];
  player.Z = -kRunInAltitude;
  player.Heading = 0.0f;
  player.AutopilotCode = 0;
  SetFirstWaypoint(player, {kFriendly, kPlayer, kF51TypeCode, 0, 0}, kRangeTargets[1][0], kRangeTargets[1][1],
                   player.Z, DirectionOf(player.Heading));
  mission.GroundObjects[kTrainingField.zone] = {kFriendly, kLandingZoneObject};
  mission.Environment = {-1.0f, -1.0f, 1, 0, 0, 3600.0f};
  return mission;
}

CMissionFile RocketRunMission() {
  CMissionFile mission = BombRunMission();
  // 1,430 ft above the range, the rockets' line along the nose points at
  // the target.
  constexpr double kDiveStartFeet = 3610.0, kDiveStartAltitude = 2560.0;
  MsnSlot& player = mission.Slots[0];
  player.BombLoad = 0;
  player.Rockets = 4;
  player.X = kRangeTargets[1][0] + kDiveStartFeet;
  player.Y = kRangeTargets[1][1];
  player.Z = -kDiveStartAltitude;
  player.Heading = 180.0f;
  player.Pitch = -20.0f;
  return mission;
}

namespace {

// Posts the win a player would fly: the leading enemy shot down by the
// player after 6 s and the player landed at his home field after 9 s, which
// ends the flight a success with its objective list met.
void ScriptWin(CMissionFile& mission, int32_t side) {
  constexpr int32_t kDestroyed = 1, kLanded = 15;
  const struct {
    float time;
    int32_t id, value1;
    float value2;
  } script[] = {{6.0f, kDestroyed, 0, 4.0f}, {9.0f, kLanded, 0, float(kFirstZone + kHomeFields[side].zone)}};
  MsnTimedMsgs& timed = mission.TimedMsgs;
  for (int32_t i = 0; i < 2; ++i) {
    timed.fTime[i] = script[i].time;
    timed.MsgClass[i] = MISSION_EVENT_MESSAGE_CLASS;
    timed.MsgId[i] = script[i].id;
    timed.Value1[i] = script[i].value1;
    timed.Value2[i] = script[i].value2;
  }
}

}  // namespace

CMissionFile CareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number) {
  const AircraftTypeCode type = CareerAircraftEntry(aircraft).Type;
  const AircraftTypeCode enemy = kCareerEnemies[CareerAircraftNumber(aircraft)].enemy;
  return SortieMission({type, type, enemy, SideOfService(service), false, 30.0 + 5.0 * (number % 4)});
}

CMissionFile PatrolledCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number) {
  CMissionFile mission = CareerMission(service, aircraft, number);
  const MsnSlot& player = mission.Slots[0];
  const MsnSlot& enemy = mission.Slots[kEnemyLeaderSlot];
  const MsnRoutePoint& patrol = player.Route.Points[0];
  const Direction out = DirectionOf(player.Heading);
  constexpr double kBeyondPatrol = 2 * kFeetPerMile;
  AddEnemyPair(mission, {enemy.Side, enemy.TypeCode, player.Heading, patrol.X + out.north * kBeyondPatrol,
                         patrol.Y + out.east * kBeyondPatrol, patrol.Z, 0, patrol.X, patrol.Y});
  return mission;
}

CMissionFile TargetCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number) {
  CMissionFile mission = CareerMission(service, aircraft, number);
  MsnSlot& player = mission.Slots[0];
  constexpr double kClimb = 8000.0, kTargetRight = 6000.0;
  player.Z -= kClimb;
  mission.Slots[1].Controller = kEmpty;
  mission.Slots[kEnemyLeaderSlot + 1].Controller = kEmpty;
  MsnSlot& target = mission.Slots[kEnemyLeaderSlot];
  const Direction out = DirectionOf(player.Heading), right = DirectionOf(player.Heading + 90.0f);
  target.X = player.X + right.north * kTargetRight;
  target.Y = player.Y + right.east * kTargetRight;
  target.Z = player.Z;
  target.Heading = player.Heading;
  target.Speed = 300.0f;
  target.Skill = 0;
  target.Ammo = 0;
  SetFirstWaypoint(target, {target.Side, kComputer, target.TypeCode, kEnemyLeaderSlot, 0},
                   target.X + out.north * 50 * kFeetPerMile, target.Y + out.east * 50 * kFeetPerMile, target.Z, out);
  return mission;
}

CMissionFile AsternCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number) {
  CMissionFile mission = TargetCareerMission(service, aircraft, number);
  const MsnSlot& player = mission.Slots[0];
  MsnSlot& target = mission.Slots[kEnemyLeaderSlot];
  // The enemy starts kAhead along the player's heading and kRight to its
  // right, kBelow lower, flying kTurn right of his heading: the track that a
  // turn of kTurn at 55 degrees of bank, levelled off, puts him on behind it,
  // where its pilot does not see him, closing at about 180 ft/s.
  constexpr float kTurn = 17.0f;
  constexpr double kAhead = 4320.0, kRight = 330.0, kBelow = 368.0, kSpeed = 300.0;
  const Direction nose = DirectionOf(player.Heading), wing = DirectionOf(player.Heading + 90.0f);
  const float heading = player.Heading + kTurn;
  const Direction out = DirectionOf(heading);
  SetAircraft(target, {target.Side, kComputer, kYak9TypeCode, kEnemyLeaderSlot, 0});
  target.X = player.X + nose.north * kAhead + wing.north * kRight;
  target.Y = player.Y + nose.east * kAhead + wing.east * kRight;
  target.Z = player.Z + kBelow;
  target.Heading = heading;
  target.Speed = kSpeed;
  target.Skill = 0;
  target.Ammo = 0;
  // Its route runs straight on, level, at its speed.
  constexpr int32_t kFlyRoute = 1;
  target.Waypoint[0].Action = kFlyRoute;
  target.Route.NumPoints = 2;
  for (int32_t i = 0; i < 2; ++i) {
    MsnRoutePoint& point = target.Route.Points[i];
    const double ahead = (i + 1) * 25 * kFeetPerMile;
    point.X = target.X + out.north * ahead;
    point.Y = target.Y + out.east * ahead;
    point.Z = target.Z;
    point.Speed = float(kSpeed);
  }
  return mission;
}

namespace {

// Moves a slot by (north, east) feet with its waypoints, route and nav
// points; altitude-only waypoints and unused nav points stay.
void MoveSlot(MsnSlot& slot, double north, double east) {
  slot.X += north;
  slot.Y += east;
  for (MsnWaypoint& w : slot.Waypoint) {
    if (w.Kind != 0 || (std::fabs(w.X) < 0.1 && std::fabs(w.Y) < 0.1)) continue;
    w.X += north;
    w.Y += east;
  }
  for (int32_t i = 0; i < std::clamp(slot.Route.NumPoints, 0, kNumRoutePoints); ++i) {
    slot.Route.Points[i].X += north;
    slot.Route.Points[i].Y += east;
  }
  for (MsnNavPoint& nav : slot.NavPoint) {
    if (nav.X == 0 && nav.Y == 0) continue;
    nav.X += float(north);
    nav.Y += float(east);
  }
}

}  // namespace

CMissionFile MovedCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number, double north, double east) {
  CMissionFile mission = CareerMission(service, aircraft, number);
  const double byNorth = north - mission.Slots[0].X, byEast = east - mission.Slots[0].Y;
  for (MsnSlot& slot : mission.Slots) {
    if (slot.Controller != kEmpty) MoveSlot(slot, byNorth, byEast);
  }
  return mission;
}

CMissionFile WonCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number) {
  CMissionFile mission = CareerMission(service, aircraft, number);
  ScriptWin(mission, SideOfService(service));
  return mission;
}

CMissionFile TrainingMission(GameModeId gameMode) {
  const TrainingLesson& lesson = LessonOfMode(gameMode);
  const AircraftTypeCode type = FlownType(lesson.Trainer);
  const int32_t side = SideOfService(lesson.Side);
  switch (lesson.Kind) {
    case kNavigation: return SortieMission({type, type, kNoTypeCode, side, false, 15});
    case kTakeoff: return SortieMission({type, type, kNoTypeCode, side, true, 5, &kTrainingField});
    case kGroundAttack: return SortieMission({type, type, kNoTypeCode, side, false, 10, &kRangeApproach});
  }
  return {};
}

const std::vector<StandInCareer>& StandInCareers() {
  static const std::vector<StandInCareer> careers = [] {
    std::vector<StandInCareer> made;
    for (const CareerAircraft& tour : kCareerAircraft) made.push_back({tour.Service, tour.Code, tour.Missions});
    return made;
  }();
  return careers;
}

std::string CareerMissionPath(const StandInCareer& career, int32_t number) {
  return MissionsPath(CareerMissionFile(career.service, career.aircraft, number));
}

std::vector<MissionFileSource> StandInMissionSources() {
  std::vector<MissionFileSource> files;
  files.push_back({MissionsPath(kCustomCombatMissionFile), CustomCombatMission});
  files.push_back({MissionsPath(kModemMissionFile), ModemMission});
  files.push_back({MissionsPath(kTestMissionFile), TestMission});
  files.push_back({"Missions/Dogfight.ssv", DogfightMission});
  files.push_back({"Missions/BombRun.ssv", BombRunMission});
  files.push_back({"Missions/RocketRun.ssv", RocketRunMission});
  for (const StandInCareer& career : StandInCareers()) {
    for (int32_t number = 1; number <= career.missions; ++number) {
      files.push_back({CareerMissionPath(career, number),
                       [&career, number] { return CareerMission(career.service, career.aircraft, number); }});
    }
  }
  for (int32_t i = 0; i < kTrainingModeCount; ++i) {
    const GameModeId mode = TrainingModeAt(i);
    files.push_back({MissionsPath(TrainingMissionFile(mode)), [mode] { return TrainingMission(mode); }});
  }
  return files;
}

std::vector<MissionFileEntry> StandInMissionFiles() {
  std::vector<MissionFileEntry> files;
  for (const MissionFileSource& source : StandInMissionSources()) files.push_back({source.path, source.make()});
  return files;
}

}  // namespace writers
