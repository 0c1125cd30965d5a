// A flight scene drawn by the world through the 3D view: boxes at several
// distances under fog and sun, captured as PNG files and probed pixel by
// pixel.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/scene/scene_harness.h"
#include "tests/scene/scene_models.h"

namespace {

using kelvo_test::Rgb;
using kelvo_test::SceneHarness;
using kelvo_test::ScreenPoint;

int Distance(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
int Brightness(const Rgb& c) { return c.r + c.g + c.b; }

enum : int32_t { kRedBox = 1, kGreenBox = 2, kBigGreenBox = 3, kYellowBox = 4, kCyanBox = 5 };

const Rgb kFog{200, 190, 160};
const uint32_t kFogColour = 0xC8BEA0;
const Vec3 kEye{0, 0, -1000};
const Vec3 kNorth{1, 0, 0};
const Vec3 kEast{0, 1, 0};

class WorldSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({220, 40, 40}, 40, 40, 40), "RedBox", kRedBox));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({40, 200, 40}, 60, 60, 60), "GreenBox", kGreenBox));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({40, 200, 40}, 240, 240, 240), "BigGreenBox", kBigGreenBox));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({230, 220, 40}, 30, 30, 30), "YellowBox", kYellowBox));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({60, 200, 230}, 120, 120, 120), "CyanBox", kCyanBox));
    scene.SetCamera(kEye, kNorth, kEast);
    ASSERT_TRUE(scene.SetAmbient(90, 90, 90));
    // Light from the south-east and above, travelling north-west and down.
    ASSERT_TRUE(scene.SetSun({1, -1, 1}, 255, 250, 235));
    ASSERT_TRUE(scene.SetFog(kFogColour, 1000, 8000));
  }

  Rgb At(const Vec3& point) {
    ScreenPoint p = scene.ScreenOf(point);
    EXPECT_TRUE(p.inFront && p.x >= 0 && p.x < SceneHarness::kWidth && p.y >= 0 && p.y < SceneHarness::kHeight);
    return scene.Pixel(p.x, p.y);
  }

  SceneHarness scene;
};

TEST_F(WorldSceneTest, FogSunAndDrawingOrderShowInTheCapture) {
  // Near red box turned 45 degrees: its south-east side faces the sun, its
  // south-west side is lit by the ambient light only.
  const Vec3 red{400, -90, -1000};
  scene.Place(kKindAircraft, kRedBox, red, 45);
  // The same green box near and far: the far one fades into the fog.
  const Vec3 nearGreen{1500, 150, -1000};
  const Vec3 farGreen{7200, -700, -1000};
  scene.Place(kKindAircraft, kGreenBox, nearGreen);
  scene.Place(kKindAircraft, kBigGreenBox, farGreen);
  // A small yellow box made before the cyan box it hides part of: the
  // world has to draw the farther cyan box first.
  const Vec3 yellow{300, 60, -1000};
  scene.Place(kKindAircraft, kYellowBox, yellow);
  scene.Place(kKindAircraft, kCyanBox, {1200, 270, -1000});

  for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(scene.RenderFrame(), 1) << frame;
  ASSERT_TRUE(scene.Capture("world_scene"));

  const float side = 20 * std::sqrt(0.5f);
  const Rgb lit = At({red.x - side, red.y + side, red.z});
  const Rgb unlit = At({red.x - side, red.y - side, red.z});
  EXPECT_GT(lit.r, 150) << lit;
  EXPECT_GT(Brightness(lit), Brightness(unlit) + 120) << lit << unlit;
  EXPECT_GT(unlit.r, unlit.b + 20) << unlit;  // still red, by the ambient light

  const Rgb nearPixel = At({nearGreen.x - 30, nearGreen.y, nearGreen.z});
  const Rgb farPixel = At({farGreen.x - 120, farGreen.y, farGreen.z});
  EXPECT_GT(nearPixel.g, nearPixel.r + 20) << nearPixel;
  EXPECT_LT(Distance(farPixel, kFog), Distance(nearPixel, kFog) / 3) << farPixel << nearPixel;
  EXPECT_LT(Distance(farPixel, kFog), 80) << farPixel;

  const Rgb front = At({yellow.x - 15, yellow.y, yellow.z});
  EXPECT_GT(front.r, front.b + 60) << front;
  EXPECT_GT(front.g, front.b + 60) << front;
  const Rgb behind = At({1200 - 60, 270 + 45, -1000});
  EXPECT_GT(behind.g, 120) << behind;
  EXPECT_GT(behind.b, behind.r + 80) << behind;
}

TEST_F(WorldSceneTest, WithoutFogTheFarBoxKeepsItsColour) {
  const Vec3 farGreen{7200, 500, -1000};
  scene.Place(kKindAircraft, kBigGreenBox, farGreen);
  scene.game.bFogEnabled = 0;
  ASSERT_TRUE(scene.world->ApplyFogRange());
  ASSERT_EQ(scene.RenderFrame(), 1);
  ASSERT_TRUE(scene.Capture("world_scene_no_fog"));
  const Rgb farPixel = At({farGreen.x - 120, farGreen.y, farGreen.z});
  EXPECT_GT(farPixel.g, farPixel.r + 20) << farPixel;
}

TEST_F(WorldSceneTest, MonoDevicesDrawTheSceneThroughTheBatchers) {
  scene.game.bMono = 1;
  const Vec3 red{400, -90, -1000};
  scene.Place(kKindAircraft, kRedBox, red, 45);
  const Vec3 yellow{300, 60, -1000};
  scene.Place(kKindAircraft, kYellowBox, yellow);
  scene.Place(kKindAircraft, kCyanBox, {1200, 270, -1000});
  ASSERT_EQ(scene.RenderFrame(), 1);
  ASSERT_TRUE(scene.Capture("world_scene_mono"));
  const float side = 20 * std::sqrt(0.5f);
  const Rgb lit = At({red.x - side, red.y + side, red.z});
  const Rgb unlit = At({red.x - side, red.y - side, red.z});
  EXPECT_GT(Brightness(lit), Brightness(unlit) + 120) << lit << unlit;
  const Rgb front = At({yellow.x - 15, yellow.y, yellow.z});
  EXPECT_GT(front.r, front.b + 60) << front;
  EXPECT_GT(At({1200 - 60, 270 + 45, -1000}).g, 120);
}

TEST_F(WorldSceneTest, ObjectsOutsideTheWorldBoxAreNotDrawn) {
  const Vec3 sunk{600, 0, 300};  // 300 ft below sea level, its sphere under the box
  scene.Place(kKindAircraft, kRedBox, sunk);
  scene.SetCamera({0, 0, 100}, kNorth, kEast);
  ASSERT_EQ(scene.RenderFrame(), 1);
  const Rgb background = At(sunk);
  EXPECT_GT(background.b, background.r + 40) << background;  // the view's blue background
}

}  // namespace
