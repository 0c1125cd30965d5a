// A flight over the stand-in Korea: the land pager builds the ground around a
// scripted camera from the generated terrain map and land cells, and the sky
// object lays its dome and cloud deck over it. Each stage is captured as a
// PNG file and probed pixel by pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/tamrel_file.h"
#include "core/units.h"
#include "platform/surface/display_device.h"
#include "render/land/land_instance.h"
#include "render/land/land_pager.h"
#include "render/framework/d3d_app_state.h"
#include "render/sky/sky_object.h"
#include "tests/scene/scene_harness.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_sky.h"
#include "tools/writers/texture_maps.h"

namespace {

using kelvo_test::Rgb;
using kelvo_test::SceneHarness;

// Above the airfield of landing zone 3, on the west side of the peninsula.
constexpr float kStartNorth = 16762.0f;
constexpr float kStartEast = -36085.0f;

int Brightness(const Rgb& c) { return c.r + c.g + c.b; }

class TerrainSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    previousFormat_ = D3DApp.Info.ThisTextureFormat.Format;
    scene.context.pDirectDraw = &display_;
    D3DApp.Info.ThisTextureFormat.Format = platform::PixelFormat::Rgb565;
    scene.context.Detail[0] = 66000;
    scene.context.Detail[1] = 92400;
    scene.game.bFogEnabled = 1;
    WriteCells(2, 5, 7, 9);
    GiveTheWorldItsTextures();
    ASSERT_EQ(scene.world->LoadModel("Models\\NewSky", CSkyObject::kSkyModelIndex), 1);
    ASSERT_EQ(scene.world->LoadModel("Models\\KoreaMap", 101), 1);
    sky = std::make_unique<CSkyObject>(&scene.game, &scene.executeList, &scene.postOffice, &scene.gameHandle,
                                       scene.world.get(), 0u);
    pager = std::make_unique<CLandPagerObj>(&scene.game, &scene.executeList, &scene.postOffice, &scene.gameHandle);
    scene.game.bFlightBuilt = 1;
  }
  void TearDown() override {
    pager.reset();
    sky.reset();
    D3DApp.Info.ThisTextureFormat.Format = previousFormat_;
  }

  // The map, the sky and the land cells of the blocks around the route.
  static void WriteCells(int32_t firstEast, int32_t lastEast, int32_t firstNorth, int32_t lastNorth) {
    std::string error;
    ASSERT_TRUE(writers::WriteFileBytes("Models/NewSky.mdl", writers::WriteSkyModel(writers::BuildNewSky()), error));
    ASSERT_TRUE(writers::WriteFileBytes("Models/KoreaMap.mdl", writers::WriteMapModel(writers::BuildKoreaMap()), error));
    for (int32_t be = firstEast; be <= lastEast; ++be) {
      for (int32_t bn = firstNorth; bn <= lastNorth; ++bn) {
        const std::string name = writers::KoreaCellName(be, bn);
        if (name.empty()) continue;
        const int32_t east = writers::kKoreaOriginEast + be * 40 + 20;
        const int32_t north = writers::kKoreaOriginNorth + bn * 40 + 20;
        writers::LandCellFiles cell =
            writers::BuildLandCell(name, east, north, writers::KoreaRelief(), writers::KoreaAirfields());
        ASSERT_TRUE(writers::WriteFileBytes("Models/" + name + ".mdl", writers::WriteTerrainModel(cell.model), error));
        ASSERT_TRUE(writers::WriteArchive("KelvoData/" + name + ".tmr", std::move(cell.textures), error));
      }
    }
  }

  // The models' archive, with the shades of the sky.
  void GiveTheWorldItsTextures() {
    std::string error;
    ASSERT_TRUE(writers::WriteTexmaps("KelvoData/Texmaps.tmr", error)) << error;
    auto* archive = new TamrelFile;
    scene.world->SetTextureArchive(archive);
    ASSERT_TRUE(archive->Open("KelvoData\\Texmaps.tmr", 1));
  }

  // A camera at (north, east) and that altitude, looking north and 12
  // degrees down.
  void Look(float north, float east, float altitude) {
    const float down = std::sin(0.21f), along = std::cos(0.21f);
    scene.SetCamera({north, east, -altitude}, {along, 0, down}, {0, 1, 0});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_EQ(scene.RenderFrame(), 1) << i;
  }
  std::set<CLandInstance*> Land() const {
    std::set<CLandInstance*> land;
    for (auto* node = scene.world->LandList.pHead; node; node = node->pNext) land.insert(node->pItem);
    return land;
  }
  Rgb Sky() const { return scene.Pixel(SceneHarness::kWidth / 2, 10); }
  Rgb Ground() const { return scene.Pixel(SceneHarness::kWidth / 2, SceneHarness::kHeight - 10); }

  // Made first, so the textures of the scene are gone before it.
  platform::DisplayDevice display_;
  SceneHarness scene;
  std::unique_ptr<CSkyObject> sky;
  std::unique_ptr<CLandPagerObj> pager;

 private:
  platform::PixelFormat previousFormat_ = platform::PixelFormat::Rgb565;
};

TEST_F(TerrainSceneTest, FlyingEastPagesBlocksInAndOutAtTheirLevelsOfDetail) {
  Look(kStartNorth, kStartEast, 2500);
  Frames(2);
  ASSERT_TRUE(scene.Capture("terrain_start"));
  std::set<CLandInstance*> before = Land();
  EXPECT_EQ(before.size(), 81u);
  int far = 0, trees = 0;
  for (CLandInstance* land : before) {
    far += land->bFar;
    trees += land->bTreeActive;
  }
  EXPECT_EQ(far, 44);
  EXPECT_GT(trees, 0) << "the near squares hand over to their trees";
  EXPECT_GT(Brightness(Ground()), 60) << Ground();
  EXPECT_GT(Sky().b, Sky().r) << Sky();

  // Two blocks east: two columns are replaced, the others stay.
  for (int step = 1; step <= 4; ++step) {
    Look(kStartNorth, kStartEast + 13200.0f * step, 2500);
    Frames(1);
  }
  ASSERT_TRUE(scene.Capture("terrain_two_blocks_east"));
  std::set<CLandInstance*> after = Land();
  EXPECT_EQ(after.size(), 81u);
  float westmost = 1e9f;
  for (CLandInstance* land : after) {
    float corner[3];
    land->GetBlockCorner(corner);
    westmost = std::min(westmost, corner[1]);
  }
  EXPECT_GE(westmost, kStartEast + 2 * 26400.0f - 5 * 26400.0f);

  // Near the airfield, 1,000 ft above it, the runway patch replaces the
  // ground: the runway crosses the view from west to east.
  Look(kStartNorth - 3000, kStartEast, 1527);
  Frames(2);
  ASSERT_TRUE(scene.Capture("terrain_airfield"));
}

TEST_F(TerrainSceneTest, TheWorldAnswersGroundAndWaterFromTheGeneratedLand) {
  float height = 0;
  Vec3 normal{0, 0, 0};
  // The airfield of landing zone 3 lies level at 527 ft.
  scene.world->GetGroundHeight({kStartNorth, kStartEast, -1000}, height, normal);
  EXPECT_NEAR(height, 1000.0f - 527.0f, 0.5f);
  EXPECT_NEAR(normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(scene.world->GetTerrainType({kStartNorth, kStartEast, -1000}), 1);
  // The carrier of landing zone 13 sails on the sea west of it.
  scene.world->GetGroundHeight({-183916, -80801, -55}, height, normal);
  EXPECT_NEAR(height, 55.0f, 0.01f);
  EXPECT_EQ(scene.world->GetTerrainType({-183916, -80801, -55}), 0);
}

TEST_F(TerrainSceneTest, InlandRidgesShowTheirReliefAndColours) {
  WriteCells(5, 7, 9, 11);
  const float north = 100 * kFeetPerMile, east = 100 * kFeetPerMile;
  const float down = std::sin(0.35f), along = std::cos(0.35f);
  scene.SetCamera({north, east, -9000}, {along * 0.8f, along * 0.6f, down}, {-0.6f, 0.8f, 0});
  Frames(2);
  ASSERT_TRUE(scene.Capture("terrain_ridges"));
  std::set<int> shades;
  for (int y = SceneHarness::kHeight / 2; y < SceneHarness::kHeight; y += 8) {
    for (int x = 0; x < SceneHarness::kWidth; x += 8) shades.insert(Brightness(scene.Pixel(x, y)) / 8);
  }
  EXPECT_GT(shades.size(), 4u) << "the colours of fields, woods and heights";
}

TEST_F(TerrainSceneTest, DayDuskAndNightLightTheLandAndTheSky) {
  int skyBrightness[4] = {};
  int groundBrightness[4] = {};
  for (int32_t time : {0, 1, 3}) {
    // Each time of day is a new flight: the land is built under its light.
    while (auto* node = scene.world->LandList.pHead) scene.world->RemoveVisual(node->pItem, kLandList);
    scene.game.SkyTime = time;
    Look(kStartNorth, kStartEast, 3000);
    Frames(2);
    ASSERT_TRUE(scene.Capture("terrain_time_" + std::to_string(time)));
    EXPECT_EQ(sky->SkyState, time);
    skyBrightness[time] = Brightness(Sky());
    groundBrightness[time] = Brightness(Ground());
  }
  EXPECT_GT(skyBrightness[0], skyBrightness[3] + 150);
  EXPECT_GT(groundBrightness[0], groundBrightness[3]);
  EXPECT_GT(groundBrightness[0], groundBrightness[1]);
}

// Flying level high above the land, where the drawn land ends far below
// the view's middle, the sky above eye level and the haze band below it
// still meet in a line at eye level, at every time of day.
TEST_F(TerrainSceneTest, AHorizonLineLiesAtEyeLevelHighAboveTheLand) {
  constexpr float kAltitude = 20000.0f;
  constexpr int kRowsAside = 8;
  const char* const times[] = {"day", "dusk", "dawn", "night"};
  for (int32_t time = 0; time < 4; ++time) {
    while (auto* node = scene.world->LandList.pHead) scene.world->RemoveVisual(node->pItem, kLandList);
    scene.game.SkyTime = time;
    scene.SetCamera({kStartNorth, kStartEast, -kAltitude}, {1, 0, 0}, {0, 1, 0});
    Frames(2);
    EXPECT_TRUE(scene.Capture(std::string("terrain_level_") + times[time]));
    // Eye level: the point straight ahead at the camera's height, far off.
    const kelvo_test::ScreenPoint level = scene.ScreenOf({kStartNorth + 1e7f, kStartEast, -kAltitude});
    ASSERT_TRUE(level.inFront);
    for (int x : {40, SceneHarness::kWidth / 2, SceneHarness::kWidth - 40}) {
      const Rgb above = scene.Pixel(x, level.y - kRowsAside), below = scene.Pixel(x, level.y + kRowsAside);
      EXPECT_GT(Brightness(above), Brightness(below) + 40)
          << times[time] << " at x " << x << ": above " << above << ", below " << below;
    }
  }
}

TEST_F(TerrainSceneTest, TheCloudDeckFromBelowInsideAndAbove) {
  scene.game.bClouds = 1;
  scene.game.CloudBase = 3000;
  scene.game.CloudTop = 5000;
  struct Stage {
    const char* name;
    float altitude;
    int32_t state;
    bool deck;
  };
  const Stage stages[] = {{"below", 2000, 5, true}, {"inside", 4000, 10, false}, {"above", 7000, 11, true}};
  for (const Stage& stage : stages) {
    Look(kStartNorth, kStartEast, stage.altitude);
    Frames(2);
    ASSERT_TRUE(scene.Capture(std::string("terrain_deck_") + stage.name));
    EXPECT_EQ(sky->SkyState, stage.state) << stage.name;
    EXPECT_EQ(sky->pDeck != nullptr, stage.deck) << stage.name;
  }
  // Above the deck the ground below is hidden by the white deck.
  const Rgb below = Ground();
  EXPECT_GT(std::min({below.r, below.g, below.b}), 150) << below;
}

}  // namespace
