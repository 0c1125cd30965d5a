// The camera modes in the drawn picture: an aircraft that carries the
// camera among three boxes, seen from its cockpit looking ahead, back and
// right, from behind it and from the fly-by point; captured and probed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "render/model/visual_instance.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tests/scene/scene_harness.h"
#include "tests/scene/scene_models.h"

namespace {

using kelvo_test::Rgb;
using kelvo_test::SceneHarness;
using kelvo_test::ScreenPoint;

enum : int32_t { kPlaneModel = 1, kGreenBox = 2, kYellowBox = 3, kCyanBox = 4 };

// Coordinates run north, east, down in feet, so z = -1000 is 1,000 ft up. Each box stands 400 ft
// from the aircraft; for kRight, the length of (200, 346.4) is 400.
const Vec3 kPlaneAt{0, 0, -1000};
const Vec3 kAhead{400, 0, -1000};
const Vec3 kBehind{-400, 0, -1000};
const Vec3 kRight{200, 346.4f, -1000};  // 60 degrees right of the nose

// Holds the aircraft where it is.
struct Hover : CFlightModel {
  // Z runs down, so the negative force pushes up by exactly the aircraft's weight, and the zero
  // moment leaves its attitude alone. With the zero velocities of SetUp, the probes can rely on
  // kPlaneAt.
  void ComputeForces(CPlaneObject* plane) override {
    plane->vForce = {0, 0, -plane->fMass * kGravity};
    plane->vMoment = {0, 0, 0};
  }
};

class CameraSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({220, 40, 40}, 30, 10, 40), "Plane", kPlaneModel));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({40, 200, 40}, 60, 60, 60), "GreenBox", kGreenBox));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({230, 220, 40}, 60, 60, 60), "YellowBox", kYellowBox));
    ASSERT_TRUE(scene.LoadModel(kelvo_test::BoxModel({60, 200, 230}, 60, 60, 60), "CyanBox", kCyanBox));
    // Ambient light falls on a face whatever its angle, so the colour tests below need not care
    // which side of a box the camera sees.
    ASSERT_TRUE(scene.SetAmbient(200, 200, 200));
    scene.Place(kKindShip, kGreenBox, kAhead);
    scene.Place(kKindShip, kYellowBox, kBehind);
    scene.Place(kKindShip, kCyanBox, kRight);
    plane = std::make_unique<CPlaneObject>(&scene.game, &scene.executeList, &scene.postOffice, &scene.gameHandle,
                                           scene.world.get(), kPlaneModel, 0x40002);
    plane->pFlightModel = new Hover;
    plane->bLocal = 1;
    plane->bHuman = 1;
    plane->fAutopilot = 0;
    MoveTo(*plane, kPlaneAt.x, kPlaneAt.y, kPlaneAt.z);
    plane->vVelocity = plane->vBodyVelocity = {0, 0, 0};
    scene.world->pCameraObject = plane.get();
    // From here RenderFrame stops putting back the camera given through SetCamera, and the
    // aircraft, as the camera object, decides the view.
    scene.holdCamera = false;
  }

  // The view on screen, as the view selector keeps it: no view asked for.
  void Show(int16_t viewMode, int frames = 1) {
    plane->ViewMode = viewMode;
    plane->SetView(viewMode);
    plane->View = -1;
    for (int i = 0; i < frames; ++i) ASSERT_EQ(scene.RenderFrame(), 1);
  }
  Rgb At(const Vec3& point) {
    const ScreenPoint p = scene.ScreenOf(point);
    EXPECT_TRUE(p.inFront && p.x >= 0 && p.x < SceneHarness::kWidth && p.y >= 0 && p.y < SceneHarness::kHeight)
        << p.x << "," << p.y;
    // A point off the frame has already failed above; the clamp keeps the read inside the pixel
    // buffer. A point behind the camera comes back as (0, 0) and reads that corner.
    return scene.Pixel(std::clamp(p.x, 0, SceneHarness::kWidth - 1), std::clamp(p.y, 0, SceneHarness::kHeight - 1));
  }

  SceneHarness scene;
  std::unique_ptr<CPlaneObject> plane;  // made after the scene, deleted before it
};

// The margins separate hues, not exact shades. Green paint {40, 200, 40} scaled by ambient 200/255
// is about {31, 157, 31}, which leads by 126 where 60 is asked.
bool Green(const Rgb& c) { return c.g > c.r + 60 && c.g > c.b + 60; }
bool Yellow(const Rgb& c) { return c.r > c.b + 80 && c.g > c.b + 80; }
bool Cyan(const Rgb& c) { return c.b > c.r + 60 && c.g > c.r + 60; }
bool Red(const Rgb& c) { return c.r > c.g + 80 && c.r > c.b + 80; }

TEST_F(CameraSceneTest, CockpitViewsLookAheadBackAndRight) {
  Show(0x100);
  ASSERT_TRUE(scene.Capture("camera_cockpit_ahead"));
  EXPECT_TRUE(Green(At(kAhead))) << At(kAhead);
  const ScreenPoint ahead = scene.ScreenOf(kAhead);
  // ScreenOf puts a level point 640 * tan(angle) pixels from the centre column, so 2 pixels allow
  // about 0.2 degrees.
  EXPECT_NEAR(ahead.x, SceneHarness::kWidth / 2, 2);
  EXPECT_LT(ahead.y, SceneHarness::kHeight / 2) << "the eye line dips toward the belly, so level things sit high";
  EXPECT_EQ(plane->pVisual->visible, 0);

  Show(0x106);
  ASSERT_TRUE(scene.Capture("camera_cockpit_back"));
  EXPECT_TRUE(Yellow(At(kBehind))) << At(kBehind);
  EXPECT_NEAR(scene.ScreenOf(kBehind).y, SceneHarness::kHeight / 2, 2) << "looking back has no tilt";

  Show(0x103);
  ASSERT_TRUE(scene.Capture("camera_cockpit_right"));
  EXPECT_TRUE(Cyan(At(kRight))) << At(kRight);
  EXPECT_NEAR(scene.ScreenOf(kRight).x, SceneHarness::kWidth / 2, 2);
}

TEST_F(CameraSceneTest, TheChaseViewSettlesBehindTheAircraftAndLooksAtIt) {
  // The camera nears its goal over many frames, so the checks wait for 200 of them.
  Show(12, 200);
  ASSERT_TRUE(scene.Capture("camera_chase"));
  EXPECT_EQ(plane->pVisual->visible, 1);
  // The goal lies 45 ft behind and 11.25 ft above the aircraft (view
  // distance 90), inside the 50 ft the camera keeps: it rests a little
  // farther out, where the push balances the spring.
  EXPECT_NEAR(scene.world->vCamGoal.x, -45, 1e-3);
  EXPECT_NEAR(scene.world->vCamGoal.z, -1011.25, 1e-3);
  EXPECT_LT(scene.world->vCamPos.x, -45.0f);
  EXPECT_GT(scene.world->vCamPos.x, -52.0f);
  EXPECT_LT(scene.world->vCamPos.z, -1010.0f);
  const ScreenPoint centre = scene.ScreenOf(kPlaneAt);
  EXPECT_NEAR(centre.x, SceneHarness::kWidth / 2, 1);
  EXPECT_NEAR(centre.y, SceneHarness::kHeight / 2, 1);
  EXPECT_TRUE(Red(At(kPlaneAt))) << At(kPlaneAt);
  // From about 12 ft above and 48 ft behind, the line to the green box still passes about 10 ft up
  // over the nose at x = 20, clear of the aircraft's top at 5 ft.
  EXPECT_TRUE(Green(At(kAhead))) << "the box ahead shows beyond the aircraft";
}

TEST_F(CameraSceneTest, TheFrontViewLooksBackAtTheAircraftFromAhead) {
  Show(14, 200);
  ASSERT_TRUE(scene.Capture("camera_front"));
  EXPECT_NEAR(scene.world->vCamPos.x, 67.5, 1.0);
  EXPECT_TRUE(Red(At(kPlaneAt))) << At(kPlaneAt);
  EXPECT_TRUE(Yellow(At(kBehind))) << "the box behind the aircraft shows beyond it";
}

TEST_F(CameraSceneTest, TheFlyByViewHidesTheAircraft) {
  Show(19, 3);
  ASSERT_TRUE(scene.Capture("camera_fly_by"));
  EXPECT_EQ(plane->pVisual->visible, 0);
  // At also checks that the point is within the frame, so missing red means a hidden aircraft, not
  // one out of view.
  const Rgb where = At(kPlaneAt);
  EXPECT_FALSE(Red(where)) << where;
  EXPECT_NEAR(CWorld::FlyByPoint.x, 750, 1e-3);
}

}  // namespace
