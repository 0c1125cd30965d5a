// Every airfield of the stand-in data set is one runway seen three ways: the
// runway drawn on its ground, the landing zone in which the game counts a
// landing (its own table), and the heading along which the missions fly to
// it and take off from it. The three must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"
#include "core/units.h"
#include "sim/plane/plane_tables.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"

namespace {

constexpr int32_t kBlockMiles = 40;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int32_t kFirstZoneIndex = 20;

// A rectangle on the ground (world feet).
struct Patch {
  double north, east, halfNorth, halfEast;
};

bool SamePatch(const Patch& a, const Patch& b) {
  return std::fabs(a.north - b.north) < 0.5 && std::fabs(a.east - b.east) < 0.5 &&
         std::fabs(a.halfNorth - b.halfNorth) < 0.5 && std::fabs(a.halfEast - b.halfEast) < 0.5;
}

Patch ZonePatch(const LandingZone& zone) { return {zone.centre.x, zone.centre.y, zone.half.x, zone.half.y}; }

std::string Describe(const Patch& p) {
  return "centre " + std::to_string(p.north) + ", " + std::to_string(p.east) + " half " + std::to_string(p.halfNorth) +
         " x " + std::to_string(p.halfEast);
}

// The runways drawn on the target-land tiles of the land cell that holds a
// point. A tile "c_gg_LMSTARGETLAND" lies on the 6,600-ft square named by
// its grid id and quarter letters; its meshes are relative to the square's
// centre (x east, z north).
std::vector<Patch> RunwaysOfCellAt(double north, double east) {
  const auto blockEast = int32_t(std::floor((east / kFeetPerMile - writers::kKoreaOriginEast) / kBlockMiles));
  const auto blockNorth = int32_t(std::floor((north / kFeetPerMile - writers::kKoreaOriginNorth) / kBlockMiles));
  const std::string name = writers::KoreaCellName(blockEast, blockNorth);
  if (name.empty()) return {};
  const int32_t cellEast = writers::kKoreaOriginEast + blockEast * kBlockMiles + kBlockMiles / 2;
  const int32_t cellNorth = writers::kKoreaOriginNorth + blockNorth * kBlockMiles + kBlockMiles / 2;
  const writers::LandCellFiles cell =
      writers::BuildLandCell(name, cellEast, cellNorth, writers::KoreaRelief(), writers::KoreaAirfields());
  std::vector<Patch> runways;
  for (const writers::TerrainTileRecord& tile : cell.model.tiles) {
    const std::string letters = tile.name.substr(name.size() + 4, 3);
    const int grid = std::stoi(tile.name.substr(name.size() + 1, 2));
    double squareNorth = cellNorth * kFeetPerMile - 105600.0 + (grid / 4) * 52800.0 + 3300.0;
    double squareEast = cellEast * kFeetPerMile - 105600.0 + (grid % 4) * 52800.0 + 3300.0;
    for (int level = 0; level < 3; ++level) {
      const int letter = letters[size_t(level)] - 'A';
      const double side = 26400.0 / (1 << level);
      squareNorth += (letter / 2) * side;
      squareEast += (letter % 2) * side;
    }
    for (const writers::MeshRecord& mesh : tile.meshes) {
      if (mesh.material != "Runway") continue;
      double west = 1e9, eastSide = -1e9, south = 1e9, northSide = -1e9;
      for (const auto& v : mesh.vertices) {
        west = std::min(west, double(v.x)), eastSide = std::max(eastSide, double(v.x));
        south = std::min(south, double(v.z)), northSide = std::max(northSide, double(v.z));
      }
      runways.push_back({squareNorth + (south + northSide) / 2, squareEast + (west + eastSide) / 2,
                         (northSide - south) / 2, (eastSide - west) / 2});
    }
  }
  return runways;
}

// Each airfield's landing zone (every zone of the game's table but the
// carrier's deck) is drawn as a runway of its own size at its own place,
// and nothing else is drawn as a runway on the cells that hold them.
TEST(AirfieldRunways, EachLandingZoneIsTheRunwayDrawnOnItsGround) {
  std::vector<Patch> drawn;
  for (int32_t zone = 0; zone < kCarrierDeckZone; ++zone) {
    const Patch expected = ZonePatch(kLandingZones[zone]);
    const std::vector<Patch> runways = RunwaysOfCellAt(expected.north, expected.east);
    int matches = 0;
    for (const Patch& runway : runways) matches += SamePatch(runway, expected) ? 1 : 0;
    EXPECT_EQ(matches, 1) << "zone " << zone << " (" << Describe(expected) << ") among " << runways.size()
                          << " runways drawn on its cell, the first " << (runways.empty() ? "" : Describe(runways[0]));
    drawn.insert(drawn.end(), runways.begin(), runways.end());
  }
  for (const Patch& runway : drawn) {
    bool isAZone = false;
    for (int32_t zone = 0; zone < kCarrierDeckZone; ++zone) isAZone |= SamePatch(runway, ZonePatch(kLandingZones[zone]));
    EXPECT_TRUE(isAZone) << "a runway drawn where no landing counts: " << Describe(runway);
  }
}

// How far a point lies beside the long axis of a zone, and along it in a
// direction (north, east), from its centre.
struct OnAxis {
  double aside, along;
};
OnAxis Measure(const LandingZone& zone, double north, double east, double dirNorth, double dirEast) {
  const double dn = north - zone.centre.x, de = east - zone.centre.y;
  return {dn * dirEast - de * dirNorth, dn * dirNorth + de * dirEast};
}

// The direction of a heading is the zone's long axis.
void ExpectAlongTheRunway(const LandingZone& zone, double dirNorth, double dirEast, const std::string& what) {
  const bool runsNorth = zone.half.x >= zone.half.y;
  EXPECT_NEAR(std::fabs(runsNorth ? dirNorth : dirEast), 1.0, 1e-4) << what << " crosses the runway";
}

// Each career sortie lands at the home field of its objective: the
// wingman's landing leg comes down onto the zone's centre along its long
// axis at its elevation, and the initial point and the final approach of
// the route (its nav points too) lie on the runway's extended centre line
// short of it, headed along it.
TEST(AirfieldRunways, SortiesComeHomeDownTheRunwayTheyLandOn) {
  for (ServiceId service : {kAirForceService, kNavyService, kSovietService}) {
    const CMissionFile mission = writers::CareerMission(service, kCareerF51, 1);
    const std::string what = "service " + std::to_string(ServiceNumber(service));
    const int32_t zoneNumber = mission.Objectives.ObjTarget[0] - kFirstZoneIndex;
    ASSERT_TRUE(zoneNumber >= 0 && zoneNumber < kCarrierDeckZone) << what;
    const LandingZone& zone = kLandingZones[zoneNumber];

    const MsnWaypoint& landing = mission.Slots[1].Waypoint[kNumWaypoints - 1];
    EXPECT_NEAR(landing.Param[0], zone.centre.x, 0.5) << what;
    EXPECT_NEAR(landing.Param[1], zone.centre.y, 0.5) << what;
    EXPECT_NEAR(landing.Param[2], zone.centre.z, 0.5) << what;
    const double dirNorth = landing.Param[3], dirEast = landing.Param[4];
    ExpectAlongTheRunway(zone, dirNorth, dirEast, what + " landing leg");

    const MsnSlot& player = mission.Slots[0];
    for (int32_t point = 1; point <= 2; ++point) {
      const std::string leg = what + " route point " + std::to_string(point);
      const MsnRoutePoint& route = player.Route.Points[point];
      const OnAxis onAxis = Measure(zone, route.X, route.Y, dirNorth, dirEast);
      EXPECT_NEAR(onAxis.aside, 0.0, 1.0) << leg;
      EXPECT_LT(onAxis.along, -zone.half.x - zone.half.y) << leg << " lies beyond the runway";
      const MsnNavPoint& nav = player.NavPoint[point];
      EXPECT_NEAR(nav.X, route.X, 1.0) << leg;
      EXPECT_NEAR(nav.Y, route.Y, 1.0) << leg;
      const double heading = double(nav.NavCode) * kRadiansPerDegree;
      EXPECT_NEAR(std::cos(heading), dirNorth, 1e-4) << leg;
      EXPECT_NEAR(std::sin(heading), dirEast, 1e-4) << leg;
    }
  }
}

// The nav point of a side's nav table that lies on a landing zone's runway:
// the one the readout points at for that field; none when the side's table
// has no point there.
const Vec3* NavPointOnRunway(int32_t side, const LandingZone& zone) {
  constexpr int32_t kPointsPerSide = 10, kChannels[2] = {9, 7};  // the table's points, the readout's channels
  for (int32_t g = 0; g < kChannels[side]; ++g) {
    const Vec3& point = kNavPoints[kPointsPerSide * side + g];
    if (std::fabs(point.x - zone.centre.x) < zone.half.x && std::fabs(point.y - zone.centre.y) < zone.half.y) return &point;
  }
  return nullptr;
}

// A pilot who holds the readout's bearing to a point, as it reads when he
// starts (to a tenth of a degree), flies the line through the point along
// that bearing: how far beside the runway's centre line he is where he
// crosses its threshold, flying in from `from` along (dirNorth, dirEast).
double BesideAtThreshold(const LandingZone& zone, const Vec3& point, double fromNorth, double fromEast, double dirNorth,
                         double dirEast) {
  const double bearing =
      std::round(std::atan2(point.y - fromEast, point.x - fromNorth) / kRadiansPerDegree * 10.0) / 10.0;
  const double trackNorth = std::cos(bearing * kRadiansPerDegree), trackEast = std::sin(bearing * kRadiansPerDegree);
  const double halfLength = std::max(zone.half.x, zone.half.y);
  const OnAxis nav = Measure(zone, point.x, point.y, dirNorth, dirEast);
  // Along the track from the point back to the threshold.
  const double alongPerFoot = trackNorth * dirNorth + trackEast * dirEast;
  const double asidePerFoot = trackNorth * dirEast - trackEast * dirNorth;
  const double back = (nav.along + halfLength) / alongPerFoot;
  return nav.aside - back * asidePerFoot;
}

// Every career mission of every aircraft comes home to its side's field
// along its runway: the final approach point of the jump (its nav point 2)
// lies on the runway's extended centre line, 4 miles out, headed along it;
// the readout has a nav point on that runway; and a pilot who holds the
// readout's bearing to it from the final approach point crosses the
// threshold well inside the runway's half width.
TEST(AirfieldRunways, HoldingTheReadoutsBearingFromTheFinalApproachLandsOnEveryHomeRunway) {
  constexpr double kFinalMiles = 4;
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    for (int32_t number = 1; number <= 4; ++number) {
      const CMissionFile mission = writers::CareerMission(aircraft.Service, aircraft.Code, number);
      const std::string what = std::string(aircraft.FileStem) + " mission " + std::to_string(number);
      const int32_t zoneNumber = mission.Objectives.ObjTarget[0] - kFirstZoneIndex;
      ASSERT_TRUE(zoneNumber >= 0 && zoneNumber < kCarrierDeckZone) << what;
      const LandingZone& zone = kLandingZones[zoneNumber];
      const MsnSlot& player = mission.Slots[0];
      const MsnNavPoint& final = player.NavPoint[2];
      const double heading = double(final.NavCode) * kRadiansPerDegree;
      const double dirNorth = std::cos(heading), dirEast = std::sin(heading);
      ExpectAlongTheRunway(zone, dirNorth, dirEast, what);
      const OnAxis onAxis = Measure(zone, final.X, final.Y, dirNorth, dirEast);
      EXPECT_NEAR(onAxis.aside, 0.0, 1.0) << what;
      EXPECT_NEAR(onAxis.along, -kFinalMiles * kFeetPerMile, 1.0) << what;

      const Vec3* home = NavPointOnRunway(player.Side, zone);
      ASSERT_NE(home, nullptr) << what << ": no nav point of side " << player.Side << " on its home runway";
      const double beside = BesideAtThreshold(zone, *home, final.X, final.Y, dirNorth, dirEast);
      EXPECT_LT(std::fabs(beside), zone.half.x < zone.half.y ? zone.half.x / 2 : zone.half.y / 2) << what;
    }
  }
}

// The custom combat gives each side a field to land at that the side's
// readout shows: a nav point of the side's table on its runway, within the
// readout's 99.9 miles of the fight.
TEST(AirfieldRunways, CustomCombatGivesEachSideAFieldItsReadoutFinds) {
  constexpr int32_t kLandingZoneObject = 81;
  constexpr double kReadoutMiles = 99.9;
  const CMissionFile mission = writers::CustomCombatMission();
  const MsnSlot& fight = mission.Slots[0];
  for (int32_t side = 0; side < 2; ++side) {
    int32_t fields = 0;
    for (int32_t zoneNumber = 0; zoneNumber < kCarrierDeckZone; ++zoneNumber) {
      const auto& object = mission.GroundObjects[size_t(zoneNumber)];
      if (object.ObjIndex != kLandingZoneObject || object.Side != side) continue;
      ++fields;
      const std::string what = "side " + std::to_string(side) + " zone " + std::to_string(zoneNumber);
      const Vec3* point = NavPointOnRunway(side, kLandingZones[zoneNumber]);
      ASSERT_NE(point, nullptr) << what << ": the side's readout has no nav point there";
      EXPECT_LT(std::hypot(point->x - fight.X, point->y - fight.Y) / kFeetPerMile, kReadoutMiles) << what;
    }
    EXPECT_GE(fields, 1) << "side " << side;
  }
}

// The take-off lessons start both aircraft standing in the landing zone of
// their objective, lined up along its runway.
TEST(AirfieldRunways, TakeOffLessonsStartOnTheRunway) {
  for (GameModeId gameMode : {kTakeoffYak18, kTakeoffMig15Uti, kTakeoffT6, kTakeoffT33}) {
    const CMissionFile mission = writers::TrainingMission(gameMode);
    const int32_t zoneNumber = mission.Objectives.ObjTarget[0] - kFirstZoneIndex;
    ASSERT_TRUE(zoneNumber >= 0 && zoneNumber < kCarrierDeckZone) << "game mode " << GameModeNumber(gameMode);
    const LandingZone& zone = kLandingZones[zoneNumber];
    for (int32_t slot = 0; slot < 2; ++slot) {
      const MsnSlot& aircraft = mission.Slots[slot];
      const std::string what =
          "game mode " + std::to_string(GameModeNumber(gameMode)) + " slot " + std::to_string(slot);
      EXPECT_EQ(aircraft.bStartOnGround, 1) << what;
      EXPECT_LT(std::fabs(aircraft.X - zone.centre.x), zone.half.x) << what;
      EXPECT_LT(std::fabs(aircraft.Y - zone.centre.y), zone.half.y) << what;
      const double heading = aircraft.Heading * kRadiansPerDegree;
      ExpectAlongTheRunway(zone, std::cos(heading), std::sin(heading), what);
    }
  }
}

}  // namespace
