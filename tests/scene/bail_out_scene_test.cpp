// The bail-out as the player sees it: after the bail-out key the camera
// follows the pilot down, drawn with the stand-in data set's pilot model.
// Every picture once the pilot has the camera shows him at its centre, from
// a sensible distance; while the chute opens and once it is open, the
// picture shows it too. A seat and a jump, slow and fast, at a high and a
// low frame rate.

#include <gtest/gtest.h>

#include "core/control_messages.h"
#include "core/units.h"
#include "platform/clock.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tests/scene/scene_harness.h"
#include "tests/scene/scene_models.h"
#include "tests/support/id_printing.h"
#include "tools/writers/bail_out_model.h"

namespace {

using kelvo_test::Rgb;
using kelvo_test::SceneHarness;

constexpr int32_t kAircraftModel = 1;

// Flies the aircraft straight on at its speed, in the air.
struct StraightAndLevel : CFlightModel {
  void ComputeForces(CPlaneObject* plane) override {
    plane->bOnGround = 0;
    plane->vForce = {0, 0, -plane->fMass * kGravity};
    plane->vMoment = {0, 0, 0};
  }
};

bool Same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// The canopy's white or its orange band, in the light or in the shade.
bool IsCanopy(const Rgb& c) {
  const bool white = c.r > 100 && c.g > 100 && c.b > 100 && c.r - c.b < 20;
  const bool orange = c.r > c.g + 40 && c.g > c.b + 20;
  return white || orange;
}

// The player's aircraft of a type, level at 3,000 ft and heading north at a
// speed, with the camera in its cockpit, in frames of a fixed step.
class BailOutFlight {
 public:
  BailOutFlight(AircraftTypeCode type, float speed, uint32_t stepMs) {
    platform::SetFixedClockStep(stepMs);
    scene_.executeList.StartTime = platform::TimeGetTime();
    scene_.holdCamera = false;
    ok_ = scene_.LoadModel(kelvo_test::BoxModel({120, 120, 130}, 37, 8, 37), "Aircraft", kAircraftModel) &&
          scene_.LoadModel(writers::BuildBailOutModel(), "BailOutModel", CBailOutObj::kModelIndex) &&
          scene_.SetAmbient(200, 200, 200);
    plane_ = new CPlaneObject(&scene_.game, &scene_.executeList, &scene_.postOffice, &scene_.gameHandle,
                              scene_.world.get(), kAircraftModel, 0x40002);
    plane_->pFlightModel = new StraightAndLevel;
    plane_->nAircraftType = type;
    plane_->bLocal = 1;
    plane_->bHuman = 1;
    plane_->fAutopilot = 0;
    MoveTo(*plane_, 0, 0, -3000);
    plane_->vVelocity = plane_->vBodyVelocity = {speed, 0, 0};
    scene_.world->pCameraObject = plane_;
  }
  // The aircraft and the pilot and smoke it made.
  ~BailOutFlight() {
    while (scene_.world->Objects.pHead) delete scene_.world->Objects.pHead->pItem;
    platform::SetFixedClockStep(0);
  }

  bool Ready() const { return ok_; }
  bool Frame() {
    platform::AdvanceClockOnePass();
    return scene_.RenderFrame() == 1;
  }
  // The bail-out key, as the player presses it; the pilot it makes, or null.
  CBailOutObj* BailOut() {
    ProcessMsg key{};
    key.MsgClass = CONTROL_MESSAGE_CLASS;
    key.MsgId = kControlChar;
    key.Value1 = 'E';
    plane_->PutMsg(key);
    if (!Frame()) return nullptr;
    ObjectListNode* pilots = scene_.world->GetObjectsOfKind(kKindBailOut);
    CBailOutObj* pilot = pilots ? static_cast<CBailOutObj*>(pilots->pObject) : nullptr;
    CWorld::FreeObjectList(&pilots);
    return pilot;
  }
  bool CameraFollows(const CWorldObject* object) const { return scene_.world->pCameraObject == object; }
  float CameraDistanceTo(const CWorldObject& object) const {
    const Vec3& eye = scene_.world->vCamPos;
    const Vec3& p = object.vPosition;
    return Vec3Length(Vec3{eye.x - p.x, eye.y - p.y, eye.z - p.z});
  }
  Rgb Centre() const { return scene_.Pixel(SceneHarness::kWidth / 2, SceneHarness::kHeight / 2); }
  Rgb Corner() const { return scene_.Pixel(0, 0); }
  // Whether at least `least` pixels show the canopy.
  bool ShowsCanopy(int least) const {
    int count = 0;
    for (int y = 0; y < SceneHarness::kHeight; ++y) {
      for (int x = 0; x < SceneHarness::kWidth; ++x) {
        if (IsCanopy(scene_.Pixel(x, y)) && ++count >= least) return true;
      }
    }
    return false;
  }
  double Time() const { return scene_.executeList.FrameTime; }

 private:
  SceneHarness scene_;
  CPlaneObject* plane_;
  bool ok_ = false;
};

TEST(BailOutSceneTest, TheCameraFollowsThePilotDownAndShowsHisChute) {
  struct Case {
    AircraftTypeCode type;
    float speed;
    uint32_t stepMs;
  };
  // Each way out, slow and fast, and each speed at each frame rate.
  const Case cases[] = {
      {kF86TypeCode, 250, 16},
      {kF86TypeCode, 900, 50},
      {kF51TypeCode, 900, 16},
      {kF51TypeCode, 250, 50},
  };
  // The canopy, 4 ft across while it opens and 18 ft open, seen from some
  // 50 ft: dozens of pixels at the least, and hundreds once open; watched
  // until the camera sets off round to the pilot's front.
  constexpr int kLeastOpening = 30, kLeastOpen = 300;
  constexpr double kSecondsUnderTheChute = 6.5, kMostSeconds = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.speed << " ft/s, frames of " << c.stepMs << " ms");
    BailOutFlight flight(c.type, c.speed, c.stepMs);
    ASSERT_TRUE(flight.Ready());
    ASSERT_TRUE(flight.Frame());
    const Rgb background = flight.Corner();
    CBailOutObj* pilot = flight.BailOut();
    ASSERT_NE(pilot, nullptr) << "no pilot left the aircraft";
    int framesFollowed = 0, framesOpening = 0;
    double openedAt = -1;
    bool falling = false;
    while (flight.Time() < kMostSeconds) {
      ASSERT_TRUE(flight.Frame());
      const double t = flight.Time();
      if (!flight.CameraFollows(pilot)) {
        // The camera passes to him in the frame after he starts falling.
        ASSERT_FALSE(falling) << "the pilot falls, the camera is elsewhere at " << t << " s";
        falling = pilot->State >= CBailOutObj::kFalling;
        continue;
      }
      ++framesFollowed;
      const float distance = flight.CameraDistanceTo(*pilot);
      ASSERT_GT(distance, 10.0f) << "at " << t << " s, state " << pilot->State;
      ASSERT_LT(distance, 150.0f) << "at " << t << " s, state " << pilot->State;
      ASSERT_FALSE(Same(flight.Centre(), background))
          << "no pilot at the picture's centre at " << t << " s, state " << pilot->State;
      if (pilot->State == CBailOutObj::kChuteOpening) {
        ++framesOpening;
        ASSERT_TRUE(flight.ShowsCanopy(kLeastOpening)) << "the opening chute at " << t << " s";
      }
      if (pilot->State == CBailOutObj::kChuteOpen) {
        if (openedAt < 0) openedAt = t;
        ASSERT_TRUE(flight.ShowsCanopy(kLeastOpen)) << "the open chute at " << t << " s";
        if (t > openedAt + kSecondsUnderTheChute) break;
      }
    }
    EXPECT_GT(framesFollowed, 0) << "the camera never followed the pilot";
    EXPECT_GT(framesOpening, 0) << "the chute was never seen opening";
    EXPECT_GE(openedAt, 0) << "the chute never opened";
  }
}

}  // namespace
