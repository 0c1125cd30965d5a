// Landing zones, the carrier deck and friendly territory at known points of
// a test map: land around the origin, water west of 10 miles west and
// everywhere off the map.

#include <gtest/gtest.h>

#include <memory>

#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/units.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

// In these points x is north, y is east and z grows downwards, so -100 is 100 ft up.
const Vec3 kRunway{16762, -36085, -100};  // landing zone 3, side 0
const Vec3 kLand{3000, 5 * kFeetPerMile, -100};
const Vec3 kWater{3000, -15 * kFeetPerMile, -100};
const Vec3 kDeck{-183900, -80800, -50};
// About 227 miles east of the origin, off the map and therefore water.
const Vec3 kFarAtSea{0, 1200000, -100};

class TerritoryTest : public PlaneFixture {
 protected:
  // The land cell must be written before the map is loaded from the folder. The world receives the
  // map as a raw pointer, so the unique_ptr has to give it up.
  TerritoryTest() {
    land.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0, -10 * kFeetPerMile));
    std::unique_ptr<CMapModel> map = land.LoadMap();
    EXPECT_NE(map, nullptr);
    world->AddModel(map.release());
    plane = MakePlane();
    game.pAFPilot = &airForce;
    game.pRusPilot = &soviet;
  }
  // The pilots are members of this class and are destroyed before the base class, which holds the
  // game. Clearing the pointers keeps the base's teardown from reaching pilots that are gone.
  ~TerritoryTest() override {
    game.pAFPilot = nullptr;
    game.pRusPilot = nullptr;
  }
  void At(const Vec3& p) { MoveTo(*plane, p.x, p.y, p.z); }

  kelvo_test::TerrainFolder land;
  CAFPlayerData airForce;
  CRusPlayerData soviet;
  CPlaneObject* plane = nullptr;
};

// GetLandingZone returns 20 plus the zone number on a zone, so zone 3 gives 23 and the deck's zone
// 13 gives 33. Open land gives -1 and water -2. The sink rate limit, somewhere between 5 and 31
// ft/s here, counts only for a plane that has been airborne; one that has not keeps its zone at
// any rate tested.
TEST_F(TerritoryTest, LandingZonesAndTheDeck) {
  const struct {
    const char* name;
    Vec3 at;
    float sink;
    int32_t airborne, overCarrier, zone;
  } cases[] = {
      {"runway of zone 3", kRunway, 5, 1, 0, 23},
      {"sinking 31 ft/s over it", kRunway, 31, 1, 0, -1},
      {"sinking 31 ft/s, never airborne", kRunway, 31, 0, 0, 23},
      {"open land", kLand, 0, 1, 0, -1},
      {"water", kWater, 0, 1, 0, -2},
      {"the carrier deck, zone 13", kDeck, 0, 1, 1, 33},
  };
  for (const auto& c : cases) {
    At(c.at);
    // The sink rate goes in as positive z velocity, because z grows downwards.
    plane->vVelocity = {200, 0, c.sink};
    plane->bAirborne = c.airborne;
    plane->bOverCarrier = c.overCarrier;
    EXPECT_EQ(plane->GetLandingZone(), c.zone) << c.name;
  }
  At(kDeck);
  EXPECT_EQ(plane->IsOverDeck(), 1);
  At({kDeck.x, kDeck.y, -61});
  EXPECT_EQ(plane->IsOverDeck(), 0) << "above 60 ft";
  // This is 600 ft north of the deck point at the same height, so only the position along the hull
  // differs.
  At({-183300, kDeck.y, kDeck.z});
  EXPECT_EQ(plane->IsOverDeck(), 0) << "off the bow";
}

TEST_F(TerritoryTest, FrontLinesByServiceAircraftAndMission) {
  const struct {
    const char* name;
    ServiceId service;
    CareerAircraftCode aircraft;
    int32_t mission;
    float x;
    int32_t shift, territory;
  } cases[] = {
      {"F-86 mission 1 south of 211200", kAirForceService, kCareerF86, 1, 3000, 0, 1},
      {"F-51 mission 1 south of 52800", kAirForceService, kCareerF51, 1, 40000, 0, 1},
      {"F-51 mission 3 north of -52800", kAirForceService, kCareerF51, 3, 40000, 0, 2},
      {"north of it, shifted 50 miles back", kAirForceService, kCareerF51, 3, 40000, 1, 1},
      {"F-80 mission 1 south of 0", kAirForceService, kCareerF80, 1, -3000, 0, 1},
      {"F-80 mission 1 north of 0", kAirForceService, kCareerF80, 1, 3000, 0, 2},
      {"F-51 mission 9 has no line", kAirForceService, kCareerF51, 9, -30000, 0, 2},
      {"Yak-9 mission 2 north of 105600", kSovietService, kCareerYak9, 2, 110000, 0, 1},
      {"Yak-9 mission 2 south of it", kSovietService, kCareerYak9, 2, 100000, 0, 2},
      {"south of it, shifted 50 miles back", kSovietService, kCareerYak9, 2, 100000, 1, 1},
      {"Yak-9 mission 1 north of the MiG-15's 79200, south of its own 158400", kSovietService, kCareerYak9, 1, 100000, 0, 1},
      {"Yak-9 mission 7 north of the parachute's -105600, south of its own 105600", kSovietService, kCareerYak9, 7, 0, 0, 2},
      {"MiG-15 mission 2 needs 633600", kSovietService, kCareerMig15, 2, 110000, 0, 2},
      {"MiG-15 mission 3 north of 686400", kSovietService, kCareerMig15, 3, 700000, 0, 1},
      {"mission 11 has no line", kSovietService, kCareerYak9, 11, 700000, 0, 2},
      {"the Navy has no line", kNavyService, kCareerF86, 1, 3000, 0, 2},
  };
  for (const auto& c : cases) {
    game.Service = c.service;
    // Both pilots get the same aircraft and mission, so between the Air Force and Soviet cases it
    // is the service that picks the line.
    airForce.CurAircraft = soviet.CurAircraft = c.aircraft;
    airForce.CurMsnNum = soviet.CurMsnNum = c.mission;
    At({c.x, kLand.y, kLand.z});
    // Zone 0 names no landing zone, which leaves the decision to the front line.
    EXPECT_EQ(plane->CheckTerritory(c.shift, 0), c.territory) << c.name;
  }
}

TEST_F(TerritoryTest, ZonesSeaAndTraining) {
  game.Service = kAirForceService;
  airForce.CurAircraft = kCareerF51;
  airForce.CurMsnNum = 3;  // the line at -52800: the land at 3000 is not friendly
  At(kLand);
  // The front line alone would give 2 here, so the 1 shows that a known zone is decided by its
  // side before the line is looked at.
  plane->nSide = 0;
  EXPECT_EQ(plane->CheckTerritory(0, 23), 1) << "a zone of the own side";
  plane->nSide = 1;
  EXPECT_EQ(plane->CheckTerritory(0, 23), 2) << "a zone of the other side";
  EXPECT_EQ(plane->CheckTerritory(0, 29), 1) << "zone 9 is every side's";
  EXPECT_EQ(plane->CheckTerritory(0, 40), 2) << "a zone beyond the table: the front line";
  // With side 1 and zone 23 the zone rule would give 2. The 0 shows that the sea rule comes first.
  At(kFarAtSea);
  EXPECT_EQ(plane->CheckTerritory(0, 23), 0) << "lost at sea whatever the zone";
  // 500000 ft is about 95 miles north of the deck, just inside the limit.
  At({kDeck.x + 500000, kDeck.y, -100});
  EXPECT_EQ(plane->CheckTerritory(0, 0), 1) << "at sea within 100 miles of a rescue point";
  game.Service = kSovietService;
  At(kFarAtSea);
  EXPECT_EQ(plane->CheckTerritory(0, 0), 2) << "the sea rule is the Air Force's";
  // Nothing but the training flag has changed since the check above, so it overrides what was 2 a
  // moment ago.
  game.bTraining = 1;
  EXPECT_EQ(plane->CheckTerritory(0, 0), -1);
}

}  // namespace
