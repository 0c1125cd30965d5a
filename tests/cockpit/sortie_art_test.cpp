// The kneeboard and moving-map pictures a flight chooses: by career pilot
// (service, aircraft, mission), test flight, training lesson and its time of
// day, and in custom combat by the human plane's side and the flight's time
// of day, with the first names kept where nothing fits.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "cockpit/console/sortie_art.h"
#include "tests/cockpit/cockpit_fixture.h"

namespace kelvo_test {
namespace {

class SortieArtTest : public CockpitTest {
 protected:
  // The base has to run first, because the records are hooked into the game it provides. The game
  // gets plain pointers; the fixture keeps ownership.
  void SetUp() override {
    CockpitTest::SetUp();
    game_->pAFPilot = airForce_.get();
    game_->pNavyPilot = navy_.get();
    game_->pRusPilot = soviet_.get();
  }

  std::unique_ptr<CAFPlayerData> airForce_ = std::make_unique<CAFPlayerData>();
  std::unique_ptr<CNavyPlayerData> navy_ = std::make_unique<CNavyPlayerData>();
  std::unique_ptr<CRusPlayerData> soviet_ = std::make_unique<CRusPlayerData>();
};

// Each row sets service, aircraft and mission and expects both names. An aircraft without pictures
// and a service without a record end differently: the first still changes the map to the Yak-9's,
// the second leaves both first names.
TEST_F(SortieArtTest, CareerPicturesFollowTheServicesPilotRecord) {
  struct Case {
    ServiceId service;
    CareerAircraftCode aircraft;
    int32_t mission;
    const char* kneeboard;
    const char* map;
  };
  // The mission number goes into the name without padding, as 3 and 10 show. Folder and file
  // prefix are separate spellings, such as yak and YAK9 or f51 and F51, and the comparison is
  // exact.
  const Case cases[] = {
      {kAirForceService, kCareerF86, 3, "ArtWork\\F86\\kneetxt\\F86kneetxt3.bmp", "ArtWork\\F86\\mvgmap\\F86map3.bmp"},
      {kAirForceService, kCareerF51, 8, "ArtWork\\f51\\kneetxt\\F51kneetxt8.bmp", "ArtWork\\f51\\mvgmap\\F51map8.bmp"},
      {kNavyService, kCareerF9F, 10, "ArtWork\\F9F\\kneetxt\\F9Fkneetxt10.bmp", "ArtWork\\F9F\\mvgmap\\F9Fmap10.bmp"},
      {kNavyService, kCareerF4U, 1, "ArtWork\\F4U\\kneetxt\\F4Ukneetxt1.bmp", "ArtWork\\F4U\\mvgmap\\F4Umap1.bmp"},
      {kSovietService, kCareerMig15, 7, "ArtWork\\mig15\\kneetxt\\MIG15kneetxt7.bmp", "ArtWork\\mig15\\mvgmap\\MIG15map7.bmp"},
      {kSovietService, kCareerYak9, 2, "ArtWork\\yak\\kneetxt\\YAK9kneetxt2.bmp", "ArtWork\\yak\\mvgmap\\YAK9map2.bmp"},
      // An aircraft without pictures: the first kneeboard, the Yak-9 map by
      // its short name.
      {kAirForceService, kTrainerT6, 4, kFirstKneeboardName, "ArtWork\\YAK9map1.bmp"},
      {kSovietService, kNoAircraft, 4, kFirstKneeboardName, "ArtWork\\YAK9map1.bmp"},
      // A service without a record of its own keeps the first names.
      {kNoService, kCareerF86, 3, kFirstKneeboardName, kFirstMapName},
      {ServiceOfNumber(4), kCareerF86, 3, kFirstKneeboardName, kFirstMapName},
  };
  game_->GameMode = kCareerMode;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(ServiceNumber(c.service)) + "/" + std::to_string(CareerAircraftNumber(c.aircraft)) + "/" + std::to_string(c.mission));
    game_->Service = c.service;
    // All three records take the row's values, so whichever one the service selects holds nothing
    // from an earlier row.
    for (CPlayerData* pilot : {static_cast<CPlayerData*>(airForce_.get()), static_cast<CPlayerData*>(navy_.get()),
                               static_cast<CPlayerData*>(soviet_.get())}) {
      pilot->CurAircraft = c.aircraft;
      pilot->CurMsnNum = c.mission;
    }
    EXPECT_EQ(ChooseKneeboardName(*game_, world_), c.kneeboard);
    const MovingMapArt map = ChooseMovingMapArt(*game_, world_);
    EXPECT_EQ(map.FileName, c.map);
    EXPECT_EQ(map.Kind, kWorldMap);
  }
  game_->Service = kAirForceService;
  // A null record is treated like a service without one: both first names stay, and the Yak-9 map
  // is not used.
  game_->pAFPilot = nullptr;
  EXPECT_EQ(ChooseKneeboardName(*game_, world_), kFirstKneeboardName) << "a missing pilot record";
  EXPECT_EQ(ChooseMovingMapArt(*game_, world_).FileName, kFirstMapName);
}

TEST_F(SortieArtTest, TrainingPicturesFollowTheLessonAndItsTimeOfDay) {
  struct Case {
    GameModeId mode;
    int32_t time;
    const char* kneeboard;
    const char* map;
    int32_t kind;
  };
  // Time 0 is day, 1 dusk, 2 night and 3 dusk again, which differs from the order in custom
  // combat. The last column is the kind of map: 1 for the takeoff lessons, 2 for navigation and
  // ground attack.
  const Case cases[] = {
      {kTakeoffMig15Uti, 2, "ArtWork\\Training\\KneeTxtTOMig15Nite.bmp", "ArtWork\\Training\\TrainingMapTOMig15Nite.bmp", 1},
      {kTakeoffMig15Uti, 3, "ArtWork\\Training\\KneeTxtTOMig15Dusk.bmp", "ArtWork\\Training\\TrainingMapTOMig15Dusk.bmp", 1},
      {kNavigationYak18, 0, "ArtWork\\Training\\KneeTxtNavYak18Day.bmp", "ArtWork\\Training\\TrainingMapNavYak18Day.bmp", 2},
      {kNavigationT6, 1, "ArtWork\\Training\\KneeTxtNavT6Dusk.bmp", "ArtWork\\Training\\TrainingMapNavT6Dusk.bmp", 2},
      {kTakeoffYak18, 0, "ArtWork\\Training\\KneeTxtTOYak18Day.bmp", "ArtWork\\Training\\TrainingMapTOYak18Day.bmp", 1},
      {kTakeoffT6, 0, "ArtWork\\Training\\KneeTxtTOT6Day.bmp", "ArtWork\\Training\\TrainingMapTOT6Day.bmp", 1},
      {kTakeoffT33, 2, "ArtWork\\Training\\KneeTxtTOT33Nite.bmp", "ArtWork\\Training\\TrainingMapTOT33Nite.bmp", 1},
      {kGroundAttackYak9, 1, "ArtWork\\Training\\KneeTxtGAYak9Dusk.bmp", "ArtWork\\Training\\TrainingMapGAYak9Dusk.bmp", 2},
      {kGroundAttackF51, 0, "ArtWork\\Training\\KneeTxtGAF51Day.bmp", "ArtWork\\Training\\TrainingMapGAF51Day.bmp", 2},
      // A time outside 0-3 leaves the folder alone, which fails to load.
      {kGroundAttackF51, 4, "ArtWork\\", "ArtWork\\", 2},
      {kTakeoffYak18, -1, "ArtWork\\", "ArtWork\\", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(GameModeNumber(c.mode)) + "/" + std::to_string(c.time));
    game_->GameMode = c.mode;
    // Training reads the time from the mission settings, whereas custom combat reads SkyTime.
    game_->CCombatSettings[CGame::kMsnTimeOfDay] = c.time;
    EXPECT_EQ(ChooseKneeboardName(*game_, world_), c.kneeboard);
    const MovingMapArt map = ChooseMovingMapArt(*game_, world_);
    EXPECT_EQ(map.FileName, c.map);
    // The kind follows the lesson alone; it is set even where the time is out of range and the
    // name is only the folder.
    EXPECT_EQ(map.Kind, c.kind);
  }
}

TEST_F(SortieArtTest, CustomCombatPicturesFollowTheHumanPlanesSideAndTheFlightsTime) {
  struct Case {
    GameModeId mode;
    AircraftTypeCode typeCode;
    int32_t time;
    const char* kneeboard;
    const char* map;
  };
  // Here time 0 is day, 1 and 2 are dusk and 3 is night. Among the types tried only the Yak-9 and
  // the MiG-15 lead to the RUS pictures; the Yak-18 and the MiG-15UTI get the US ones. Time 5
  // leaves the bare folder.
  const Case cases[] = {
      {kCustomCombatMode, kYak9TypeCode, 3, "ArtWork\\CCombat\\KneeTxtCCRUSNite.bmp", "ArtWork\\CCombat\\MapCCRUSNite.bmp"},
      {kQuickCustomCombatMode, kMig15TypeCode, 0, "ArtWork\\CCombat\\KneeTxtCCRUSDay.bmp", "ArtWork\\CCombat\\MapCCRUSDay.bmp"},
      {kModemMode, kF86TypeCode, 2, "ArtWork\\CCombat\\KneeTxtCCUSDusk.bmp", "ArtWork\\CCombat\\MapCCUSDusk.bmp"},
      {kNetworkMode, kF51TypeCode, 1, "ArtWork\\CCombat\\KneeTxtCCUSDusk.bmp", "ArtWork\\CCombat\\MapCCUSDusk.bmp"},
      {kCustomCombatMode, kYak18TypeCode, 0, "ArtWork\\CCombat\\KneeTxtCCUSDay.bmp", "ArtWork\\CCombat\\MapCCUSDay.bmp"},
      {kModemMode, kMig15UtiTypeCode, 0, "ArtWork\\CCombat\\KneeTxtCCUSDay.bmp", "ArtWork\\CCombat\\MapCCUSDay.bmp"},  // the MiG-15UTI
      {kCustomCombatMode, kF86TypeCode, 5, "ArtWork\\", "ArtWork\\"},
  };
  // A Yak-9 that no human flies comes first, so the US rows prove that the human's plane is
  // searched for and not simply the first one taken.
  MakePlane(kYak9TypeCode, 0);
  CPlaneObject* human = MakePlane(kF86TypeCode, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(GameModeNumber(c.mode)) + "/" + std::to_string(TypeCodeNumber(c.typeCode)) + "/" + std::to_string(c.time));
    game_->GameMode = c.mode;
    game_->SkyTime = c.time;
    // Rewriting the type of the one human plane lets each row choose the side without adding
    // aircraft to the world.
    human->nAircraftType = c.typeCode;
    EXPECT_EQ(ChooseKneeboardName(*game_, world_), c.kneeboard);
    const MovingMapArt map = ChooseMovingMapArt(*game_, world_);
    EXPECT_EQ(map.FileName, c.map);
    EXPECT_EQ(map.Kind, kWorldMap);
  }
  // Without a human-flown plane the last aircraft decides.
  human->bHuman = 0;
  game_->GameMode = kCustomCombatMode;
  game_->SkyTime = 0;
  // The planes are now a Yak-9, an F-86 and this MiG-15, none flown by a human; the MiG-15 was
  // added last and gives the RUS picture.
  MakePlane(kMig15TypeCode, 0);
  EXPECT_EQ(ChooseKneeboardName(*game_, world_), "ArtWork\\CCombat\\KneeTxtCCRUSDay.bmp");
}

TEST_F(SortieArtTest, TheTestFlightAndOtherModesKeepFixedPictures) {
  game_->GameMode = kTestFlightMode;
  // Time 3 would mean night in custom combat. The dusk kneeboard and the day map show that a test
  // flight does not look at it, nor does it need an aircraft in the world.
  game_->SkyTime = 3;
  EXPECT_EQ(ChooseKneeboardName(*game_, world_), "ArtWork\\CCombat\\KneeTxtCCUSDusk.bmp");
  EXPECT_EQ(ChooseMovingMapArt(*game_, world_).FileName, "ArtWork\\CCombat\\MapCCUSDay.bmp");
  // Mode numbers without a case of their own keep the first names, a negative one included.
  for (int32_t mode : {14, -1}) {
    game_->GameMode = GameModeOfNumber(mode);
    EXPECT_EQ(ChooseKneeboardName(*game_, world_), kFirstKneeboardName);
    EXPECT_EQ(ChooseMovingMapArt(*game_, world_).FileName, kFirstMapName);
  }
}

TEST_F(SortieArtTest, CustomCombatWithoutAircraftReportsAndKeepsTheFirstNames) {
  game_->GameMode = kCustomCombatMode;
  // Capturing starts before the first choice, so the text holds whatever both choices report; the
  // message looked for is the map's.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ChooseKneeboardName(*game_, world_), kFirstKneeboardName);
  const MovingMapArt map = ChooseMovingMapArt(*game_, world_);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(map.FileName, kFirstMapName);
  // The kind is valid even when the search for a plane fails, so it still matches the first map
  // name that is kept.
  EXPECT_EQ(map.Kind, kWorldMap);
  EXPECT_NE(reported.find("CMoveMap: could not find human controlled A/C"), std::string::npos) << reported;
}

}  // namespace
}  // namespace kelvo_test
