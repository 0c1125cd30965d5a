// The world's camera: cockpit views along the carrier's body, external views
// flying a damped camera toward a goal around the tracked object, the
// reset, the jump, the fly-by point and the camera set from outside.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "render/world/world_object.h"
#include "tests/render/world_fixture.h"

namespace {

constexpr float kDeg = 0.01745329f;

void ExpectVec(const Vec3& v, const Vec3& expected, float tolerance, const char* what) {
  EXPECT_NEAR(v.x, expected.x, tolerance) << what;
  EXPECT_NEAR(v.y, expected.y, tolerance) << what;
  EXPECT_NEAR(v.z, expected.z, tolerance) << what;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  Vec3 c;
  return Vec3Cross(c, a, b);
}

Vec3 Unit(const Vec3& v) {
  Vec3 u;
  return Vec3Normalize(u, v);
}

class WorldCameraTest : public kelvo_test::WorldFixture {
 protected:
  WorldCameraTest() { game.bFlight = 1; }
  ~WorldCameraTest() override {
    for (auto& object : objects) object.reset();
  }
  // An object of that kind at a position, heading `heading` degrees east of
  // north, level.
  CWorldObject* Make(int32_t kind, const Vec3& at, float heading = 0) {
    AddModel(int32_t(objects.size()) + 1);
    objects.push_back(std::make_unique<CWorldObject>(&game, &executeList, &postOffice, &gameHandle, world.get(), kind,
                                                     int32_t(objects.size()) + 1, kMovingList, 0));
    CWorldObject* object = objects.back().get();
    const float a = heading * kDeg;
    const float rows[3][3] = {{std::cos(a), std::sin(a), 0}, {-std::sin(a), std::cos(a), 0}, {0, 0, 1}};
    std::copy(&rows[0][0], &rows[0][0] + 9, &object->mOrient[0][0]);
    object->vPosition = at;
    object->fViewDistance = 90;
    object->vEyeOffset = {0, 0, -1};
    object->pViewTarget = object;
    object->fHeightAboveGround = 10000;
    return object;
  }
  // The camera carried by `carrier`, looking at `target` in that mode.
  void Carry(CWorldObject* carrier, CWorldObject* target, int view) {
    world->pCameraObject = carrier;
    carrier->pViewTarget = target;
    carrier->ViewMode = int16_t(view);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) EXPECT_EQ(world->Execute(), 1);
  }
  std::vector<std::unique_ptr<CWorldObject>> objects;
};

TEST_F(WorldCameraTest, CockpitViewsLookAlongTheCarriersBody) {
  CWorldObject* plane = Make(kKindAircraft, {1000, 2000, -5000});  // nose north, right wing east
  const Vec3 f0 = Unit({1, 0, 0.09f});
  const Vec3 d0 = Unit({-0.09f, 0, 1});
  const Vec3 u{-d0.x, -d0.y, -d0.z};
  const Vec3 r0{0, 1, 0};
  const float c30 = std::cos(30 * kDeg), s30 = std::sin(30 * kDeg);
  const Vec3 view3{f0.x * s30, c30, f0.z * s30};
  const struct {
    int view;
    Vec3 forward, right;
  } cases[] = {
      {0, f0, r0},
      {1, {f0.x * c30 + d0.x * s30, 0, f0.z * c30 + d0.z * s30}, r0},                 // down 30 degrees
      {6, {-1, 0, 0}, {0, -1, 0}},                                                     // straight back, no tilt
      {20, u, r0},                                                                     // up through the canopy
      {3, view3, Cross(view3, u)},                                                     // 60 degrees right
  };
  for (const auto& c : cases) {
    Carry(plane, plane, 0x100 | c.view);
    Step();
    ExpectVec(world->vCamForward, c.forward, 1e-5f, ("forward of view " + std::to_string(c.view)).c_str());
    ExpectVec(world->vCamRight, c.right, 1e-5f, ("right of view " + std::to_string(c.view)).c_str());
    ExpectVec(world->vCamPos, {1000, 2000, -5001}, 1e-3f, "the eye");
  }
  EXPECT_EQ(world->bCockpitView, 1);
  EXPECT_EQ(plane->pVisual->visible, 0) << "the cockpit hides its own aircraft";
  Carry(plane, plane, 0x100 | 12);
  const Vec3 before = world->vCamForward;
  Step();
  ExpectVec(world->vCamForward, before, 0, "views 10-19 leave the vectors");
  Carry(plane, plane, 0x200);
  Step();
  ExpectVec(world->vCamForward, before, 0, "an unknown family leaves the camera");
}

TEST_F(WorldCameraTest, EveryCockpitViewHasItsDirection) {
  // Heading east, so no view's vectors coincide with the world axes.
  CWorldObject* plane = Make(kKindAircraft, {0, 0, -5000}, 90);
  const Vec3 n{0, 1, 0}, r{-1, 0, 0}, d{0, 0, 1};
  auto plus = [](const Vec3& a, float ka, const Vec3& b, float kb) {
    return Vec3{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb};
  };
  const Vec3 f0 = Unit(plus(n, 1, d, 0.09f));
  const Vec3 d0 = Unit(plus(d, 1, n, -0.09f));
  const Vec3 u = plus(d0, -1, d0, 0);
  const float c30 = std::cos(30 * kDeg), s30 = std::sin(30 * kDeg);
  const float c45 = std::cos(45 * kDeg), s45 = std::sin(45 * kDeg);
  const float c70 = std::cos(70 * kDeg), s70 = std::sin(70 * kDeg);
  const Vec3 rightFront = plus(f0, s30, r, c30), leftFront = plus(f0, s30, r, -c30);
  const Vec3 v2 = plus(f0, c45, d0, -s45), v5 = plus(f0, -c70, r, s70), v9 = plus(f0, c70, r, -s70);
  const Vec3 v7 = plus(rightFront, -1, rightFront, 0);
  const struct {
    int view;
    Vec3 forward, right;
  } cases[] = {
      {2, v2, r},
      {4, plus(u, s45, rightFront, c45), Cross(rightFront, u)},
      {5, v5, Cross(v5, u)},
      {7, v7, Cross(v7, u)},
      {8, plus(u, s45, leftFront, c45), Cross(leftFront, u)},
      {9, v9, Cross(v9, u)},
  };
  for (const auto& c : cases) {
    Carry(plane, plane, 0x100 | c.view);
    Step();
    ExpectVec(world->vCamForward, c.forward, 1e-5f, ("forward of view " + std::to_string(c.view)).c_str());
    ExpectVec(world->vCamRight, c.right, 1e-5f, ("right of view " + std::to_string(c.view)).c_str());
  }
}

TEST_F(WorldCameraTest, ExternalViewsAimAtTheirGoals) {
  CWorldObject* carrier = Make(kKindAircraft, {0, 0, -3000});
  CWorldObject* ship = Make(kKindShip, {1000, 2000, -10}, 90);  // bow east, starboard south
  ship->fViewDistance = 100;
  world->pLastTracked = ship;
  world->vPrevTargetPos = ship->vPosition;
  const struct {
    int view;
    Vec3 goal;
  } cases[] = {
      {12, {1000, 2000 - 50, -10 - 12.5f}},   // behind
      {13, {1000 - 75, 2000, -10 - 25}},      // right side
      {14, {1000, 2000 + 75, -10 - 25}},      // front
      {15, {1000 + 75, 2000, -10 - 25}},      // left side
      {16, {1000, 2000 - 12.5f, -10 - 150}},  // above
      {17, {1000, 2000 - 12.5f, -10 - 150}},  // keeps the last goal
  };
  for (const auto& c : cases) {
    Carry(carrier, ship, c.view);
    Step();
    ExpectVec(world->vCamGoal, c.goal, 1e-3f, ("goal of view " + std::to_string(c.view)).c_str());
    Vec3 toShip;
    ExpectVec(world->vCamForward, Unit(Vec3Sub(toShip, ship->vPosition, world->vCamPos)), 1e-5f, "looks at it");
    ExpectVec(world->vCamRight, Unit(Cross({0, 0, 1}, world->vCamForward)),
              1e-5f, "right across the ship's down axis");
  }
}

TEST_F(WorldCameraTest, ANewTrackedShipPutsTheCameraBehindIt) {
  CWorldObject* carrier = Make(kKindAircraft, {0, 0, -3000});
  CWorldObject* ship = Make(kKindShip, {5000, 5000, 0}, 90);  // bow east
  world->vCamPos = {0, 0, -3000};
  world->vPrevTargetPos = {0, 0, -3000};
  Carry(carrier, ship, 12);
  Step();
  // 60 ft behind (west) and 10 ft right (south), then one pull toward the
  // goal 45 ft behind and 11.25 ft above the bow.
  const Vec3 reset{5000 - 10, 5000 - 60, 0};
  const Vec3 goal{5000, 5000 - 45, -11.25f};
  ExpectVec(world->vCamGoal, goal, 1e-3f, "goal of view 12");
  const Vec3 expected{reset.x + (goal.x - reset.x) * 0.01f, reset.y + (goal.y - reset.y) * 0.01f,
                      reset.z + (goal.z - reset.z) * 0.01f};
  ExpectVec(world->vCamPos, expected, 1e-3f, "camera");
  EXPECT_EQ(world->pLastTracked, ship);
  ExpectVec(world->vCamForward, Unit({5000 - expected.x, 5000 - expected.y, -expected.z}), 1e-5f, "looks at it");
}

TEST_F(WorldCameraTest, TheCameraApproachesTheGoalAtNoMoreThan20FeetAFrame) {
  CWorldObject* carrier = Make(kKindAircraft, {0, 0, -3000});
  CWorldObject* ship = Make(kKindShip, {1000, 1000, 0});  // bow north
  Carry(carrier, ship, 14);
  world->pLastTracked = ship;
  world->vPrevTargetPos = ship->vPosition;
  world->vCamPos = {1000, 3000, -500};
  Vec3 last = world->vCamPos;
  float maxStep = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    Vec3 moved;
    maxStep = std::max(maxStep, Vec3Length(Vec3Sub(moved, world->vCamPos, last)));
    last = world->vCamPos;
  }
  EXPECT_LE(maxStep, 20.0f + 1e-3f);
  EXPECT_GT(maxStep, 19.0f) << "far away it flies at full speed";
  ExpectVec(world->vCamGoal, {1067.5f, 1000, -22.5f}, 1e-3f, "67.5 ft ahead and 22.5 ft above the bow");
  ExpectVec(world->vCamPos, world->vCamGoal, 1.0f, "settled at the goal");
}

TEST_F(WorldCameraTest, AnAircraftFarFromItsGoalFliesPastTheCamera) {
  CWorldObject* plane = Make(kKindAircraft, {0, 0, -3000}, 90);  // nose east
  plane->bHuman = 1;
  Carry(plane, plane, 12);
  Step();
  plane->vPosition = {0, 3000, -3000};  // 3000 ft on in one frame
  world->vCamVelocity = {0, 0, 0};
  world->vPrevTargetPos = {0, 0, -3000};
  world->vCamPos = {0, -5000, -3000};
  Step();
  ExpectVec(world->vCamPos, {-100, 3600, -3000}, 1e-3f, "600 ft ahead and 100 ft right (south)");
  ExpectVec(world->vCamVelocity, {0, 0, 0}, 0, "at rest");
}

// Where the first outside frame puts the camera, by what it tracked before:
// the player's aircraft tracked before comes out of its cockpit with the
// camera 60 ft behind it; never tracked (the first outside view of a
// flight), the camera is carried from the cockpit eye by the aircraft's
// whole distance from the world origin, ends far from its goal and jumps 600
// ft ahead and 100 ft right, from where it swoops back past the aircraft
// within about 20 ft of its middle; another aircraft met for the first time gets the
// camera behind it; a change between outside views, or another aircraft
// tracked before, keeps the camera where it was and flies it from there.
TEST_F(WorldCameraTest, TheFirstOutsideFrameStartsTheCameraByWhatWasTrackedBefore) {
  enum class Before { kNothing, kPlayer, kOther };
  enum class Start { kBehind, kAhead, kKept };
  const struct {
    const char* name;
    Before tracked;
    bool fromCockpit;
    bool trackOther;
    Start start;
  } cases[] = {
      {"the player's aircraft, never tracked, out of its cockpit", Before::kNothing, true, false, Start::kAhead},
      {"the player's aircraft, tracked before, out of its cockpit", Before::kPlayer, true, false, Start::kBehind},
      {"the player's aircraft, from one outside view to another", Before::kPlayer, false, false, Start::kKept},
      {"another aircraft, new to the camera", Before::kPlayer, false, true, Start::kBehind},
      {"another aircraft, tracked before, out of the cockpit", Before::kOther, true, true, Start::kKept},
  };
  CWorldObject* player = Make(kKindAircraft, {200000, -500000, -20000}, 90);  // nose east, right wing south
  player->bHuman = 1;
  CWorldObject* other = Make(kKindAircraft, {200300, -500000, -20000}, 90);
  for (const auto& c : cases) {
    // The camera state of a new world.
    world->pLastTracked = nullptr;
    world->vCamPos = world->vCamGoal = world->vPrevTargetPos = world->vCamVelocity = {0, 0, 0};
    world->bCockpitView = 0;
    if (c.tracked != Before::kNothing) {
      Carry(player, c.tracked == Before::kPlayer ? player : other, 14);  // settled 70 ft ahead
      Step(300);
    }
    if (c.fromCockpit) {
      Carry(player, player, 0x100);
      Step();
    }
    CWorldObject* target = c.trackOther ? other : player;
    const Vec3 before = world->vCamPos;
    Carry(player, target, 13);
    Step();
    const Vec3 p = target->vPosition;  // n = (0, 1, 0), r = (-1, 0, 0)
    const Vec3 behind{p.x - 10, p.y - 60, p.z}, ahead{p.x - 100, p.y + 600, p.z};
    Vec3 moved;
    const float fromBehind = Vec3Length(Vec3Sub(moved, world->vCamPos, behind));
    const float fromBefore = Vec3Length(Vec3Sub(moved, world->vCamPos, before));
    switch (c.start) {
      case Start::kBehind: EXPECT_LT(fromBehind, 8.0f) << c.name; break;
      case Start::kAhead: ExpectVec(world->vCamPos, ahead, 1e-2f, c.name); break;
      case Start::kKept:
        EXPECT_LT(fromBefore, 5.0f) << c.name;
        EXPECT_GT(fromBehind, 30.0f) << c.name;
        break;
    }
  }
}

TEST_F(WorldCameraTest, TheCameraStaysAboveTheGroundUnderALowAircraft) {
  CWorldObject* plane = Make(kKindAircraft, {0, 0, -3});
  plane->fHeightAboveGround = 3;
  Carry(plane, plane, 14);
  Step(100);
  EXPECT_LE(world->vCamPos.z, -3 + 3 - 10 + 1e-3f) << "10 ft above the ground";
}

// The fly-by point stays while the view lasts, the camera's height following
// the aircraft, and is chosen anew beside the aircraft each time the view
// comes back: a second crash is watched from beside it.
TEST_F(WorldCameraTest, TheFlyByPointIsFixedWhileTheViewLastsAndChosenAnewEachTime) {
  CWorldObject* plane = Make(kKindAircraft, {1000, 2000, -4000});
  Carry(plane, plane, 19);
  Step();
  EXPECT_EQ(world->bFlyByFixed, 1);
  ExpectVec(CWorld::FlyByPoint, {1750, 2000, -4000}, 0, "750 ft north of the aircraft");
  ExpectVec(world->vCamGoal, {1750, 2000, -4250}, 0, "250 ft above it");
  EXPECT_EQ(plane->pVisual->visible, 0) << "the fly-by hides the aircraft";
  ExpectVec(world->vCamRight, Unit({-world->vCamForward.y, world->vCamForward.x, 0}), 1e-5f, "right is level");
  plane->vPosition = {1200, 2000, -3000};
  Step();
  ExpectVec(world->vCamGoal, {1750, 2000, -3250}, 0, "the point stays; the height follows");

  plane->vPosition = {9000, 2000, -5000};
  Carry(plane, plane, 12);
  Step();
  EXPECT_EQ(plane->pVisual->visible, 1);
  Carry(plane, plane, 19);
  Step();
  ExpectVec(world->vCamGoal, {9750, 2000, -5250}, 0, "entered again: beside the aircraft where it is now");
}

TEST_F(WorldCameraTest, ACameraSetFromOutsideStaysForOneFrame) {
  CWorldObject* plane = Make(kKindAircraft, {0, 0, -1000});
  Carry(plane, plane, 0x100);
  world->SetCamera({5, 6, 7}, {0, 1, 0}, {-1, 0, 0});
  Step();
  ExpectVec(world->vCamPos, {5, 6, 7}, 0, "kept");
  EXPECT_EQ(world->bCameraSet, 0);
  Step();
  ExpectVec(world->vCamPos, {0, 0, -1001}, 1e-3f, "the cockpit again");
}

}  // namespace
