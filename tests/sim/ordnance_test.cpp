// Ordnance in flight and at impact: each kind's flight and end, the time
// step cap, hits on aircraft, splashes, the meeting with rising ground, the
// blasts of rockets, bombs and napalm, their craters, sounds and impact
// message, flak bursts and fire effects, and the live-round count.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/sim/ordnance_fixture.h"

namespace {

using kelvo_test::Listener;
using kelvo_test::OrdnanceFixture;

constexpr double kStep = 1.0 / 60.0;

// A world object that records what it was asked and answers as told.
struct RecordingTarget : CWorldObject {
  struct Call {
    Vec3 at;
    float radius;
    int32_t shooter;
    Vec3 before;
    int32_t damage;
  };
  // The default answer of 0 makes a target that records the question and reports no hit. Targets
  // use the fixture's world and lists, so they must be destroyed before the fixture; the tests
  // hold them in locals.
  RecordingTarget(OrdnanceFixture& f, int32_t kind, int answer = 0)
      : CWorldObject(&f.game, &f.executeList, &f.postOffice, &f.gameHandle, f.world.get(), kind, 999, kMovingList, 0),
        answer(answer) {}
  int CheckHit(const Vec3& at, float radius, int32_t shooter, const Vec3& before, int32_t damage) override {
    calls.push_back({at, radius, shooter, before, damage});
    // Several targets can share one list, which then shows the order between them; calls alone
    // shows just what each one was asked.
    if (asked) asked->push_back(this);
    return answer;
  }
  int answer;
  std::vector<Call> calls;
  std::vector<const RecordingTarget*>* asked = nullptr;  // the order of the calls over several targets
};

class OrdnanceTest : public OrdnanceFixture {
 protected:
  // Sea level everywhere, except where a test loads land.
  void LoadFlatLand() {
    // A failed ASSERT in here leaves this helper alone, and the calling test goes on.
    terrain = std::make_unique<kelvo_test::TerrainFolder>();
    terrain->WriteLandCell(kelvo_test::PlaneRelief(0.0f, 0.0f, 0.0f));
    std::unique_ptr<CMapModel> map = terrain->LoadMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(world->AddModel(map.release()), 1);
    ASSERT_EQ(world->GetTerrainType({0, 0, -10}), 1) << "land round the origin";
  }

  // Held as a member so that the folder lasts as long as the test and not just as long as
  // LoadFlatLand.
  std::unique_ptr<kelvo_test::TerrainFolder> terrain;
};

TEST_F(OrdnanceTest, EachKindFliesUntilItsLifetimeOrItsAnimationEnds) {
  // The heights keep the ground out of reach for the whole lifetime: a bomb falling 30 s without
  // drag drops about 14,500 ft, far less than its 60,000. An early impact would end the object by
  // its animation instead.
  const struct {
    const char* what;
    int32_t kind;
    Vec3 at, velocity;
    double lifetime;
  } cases[] = {
      {"bullet", kOrdnanceBullet, {0, 0, -20000}, {3000, 0, 0}, 6},
      {"AI bullet", kOrdnanceAIBullet, {0, 0, -20000}, {3000, 0, 0}, 6},
      {"shell", kOrdnanceShell, {0, 0, -20000}, {2500, 0, 0}, 6},
      {"AI shell", kOrdnanceAIShell, {0, 0, -20000}, {2500, 0, 0}, 6},
      {"rocket", kOrdnanceRocket, {0, 0, -20000}, {500, 0, 0}, 20},
      {"bomb", kOrdnanceBomb, {0, 0, -60000}, {500, 0, 0}, 30},
      {"napalm", kOrdnanceNapalm, {0, 0, -60000}, {500, 0, 0}, 30},
      {"drop tank", kOrdnanceDropTank, {0, 0, -60000}, {500, 0, 0}, 20},
      {"burst: its last frame", kOrdnanceBurst, {0, 0, -8000}, {0, 0, 0}, 10},
      {"fire effect: its last frame", kOrdnanceFireEffect, {0, 0, 0}, {0, 0, 0}, 3.5},
      {"a kind of no table, as a packet may name", 7, {0, 0, -1000}, {100, 0, 0}, 6},
  };
  // The clock runs on over the cases, since a frame time that goes back moves nothing.
  double t = 0;
  for (const auto& c : cases) {
    executeList.FrameTime = t;
    COrdnanceObj* o = Make(c.kind, c.at, c.velocity);
    // Exactly 1 also shows that the round of the case before was taken off the count.
    EXPECT_EQ(game.NumLiveRounds, 1) << c.what;
    // One second of grace past the lifetime; an object still there after it gives -1 and fails the
    // next check.
    const double end = RunUntilDeleted(o, t + kStep, t + c.lifetime + 1);
    ASSERT_GE(end, 0) << c.what << " is never deleted";
    // Deletion can fall only on a frame, so the time may be off by about a step.
    EXPECT_NEAR(end - t, c.lifetime, 1.5 * kStep) << c.what;
    EXPECT_EQ(game.NumLiveRounds, 0) << c.what;
    t = end + 1;
  }
}

TEST_F(OrdnanceTest, ImpactAnimationsShowTheirFramesOnWaterAndEndWithTheLastFramesAge) {
  // Without land loaded the ground is water. From 100 ft up, the rounds coming down at 500 ft/s
  // meet it after about 0.2 s, those at 300 ft/s after about 0.33 s.
  const struct {
    const char* what;
    int32_t kind;
    Vec3 velocity;
    int32_t firstFrame, lastFrame;
    double shown;  // s from impact to deletion
  } cases[] = {
      {"bullet", kOrdnanceBullet, {500, 0, 500}, 9, 15, 1.0},
      {"rocket", kOrdnanceRocket, {500, 0, 500}, 121, 128, 1.5},
      {"bomb", kOrdnanceBomb, {300, 0, 300}, 181, 188, 2.25},
      {"napalm", kOrdnanceNapalm, {300, 0, 300}, 141, 164, 3.75},
  };
  double t = 0;
  for (const auto& c : cases) {
    executeList.FrameTime = t;
    COrdnanceObj* o = Make(c.kind, {0, 0, -100}, c.velocity);
    double impact = -1;
    std::vector<int32_t> frames;
    // The first frame comes one step after creation, so that time has passed for it. The bound of
    // 100 s ends the loop if the object is never deleted.
    for (t += kStep; !IsDeleted(o) && t < 100; t += kStep) {
      RunFrame(t);
      // RunFrame may just have freed the object, so nothing may be read from it after this.
      // Leaving by break also skips the loop's increment, which keeps t at the time of deletion
      // for the check of the shown time.
      if (IsDeleted(o)) break;
      if (o->bKeyframed && impact < 0) impact = t;
      // A frame number stays up over several steps; taking it only when it changes leaves the
      // sequence, of which the first and last are compared.
      if (o->bKeyframed && (frames.empty() || frames.back() != o->Frame)) frames.push_back(o->Frame);
    }
    ASSERT_TRUE(IsDeleted(o)) << c.what;
    ASSERT_FALSE(frames.empty()) << c.what;
    EXPECT_EQ(frames.front(), c.firstFrame) << c.what;
    EXPECT_EQ(frames.back(), c.lastFrame) << c.what;
    EXPECT_NEAR(t - impact, c.shown, 2 * kStep) << c.what;
    EXPECT_TRUE(world->ShadowList.pHead == nullptr) << c.what << ": no crater on water";
    t += 1;
  }
}

TEST_F(OrdnanceTest, RocketsBurnForSixSecondsWithoutGravityAndOldOnesFallAtOnce) {
  COrdnanceObj* rocket = Make(kOrdnanceRocket, {0, 0, -20000}, {600, 0, 0});
  double t = 0;
  // t trails the frame being run by one step, so the last frame here is at about 5.9 s, just
  // before the motor ends.
  for (; t < 5.9; t += kStep) RunFrame(t + kStep);
  EXPECT_EQ(rocket->vFlightVel.z, 0.0f) << "level under thrust";
  EXPECT_GT(rocket->vFlightVel.x, 1500.0f) << "the thrust drives it on";
  for (; t < 7; t += kStep) RunFrame(t + kStep);
  // About one second of gravity has acted by now, some 32 ft/s, so 20 leaves room for drag and the
  // step at burnout.
  EXPECT_GT(rocket->vFlightVel.z, 20.0f) << "falling once the motor is out";

  // The clock is set before the rocket is made, so that its first step is 0.1 s and not the whole
  // time since the last frame.
  executeList.FrameTime = 10;
  COrdnanceObj* old = Make(kOrdnanceRocket, {0, 0, -20000}, {600, 0, 0});
  // An age past the six seconds of thrust puts the motor out from the first frame. Gravity then
  // adds about 32 x 0.1 = 3.2 ft/s, just over the 3 asked for below.
  old->fAge = 10;
  RunFrame(10 + 0.1);
  EXPECT_GT(old->vFlightVel.z, 3.0f) << "no thrust, gravity from the start";
  EXPECT_LT(old->vFlightVel.x, 600.0f);
}

TEST_F(OrdnanceTest, AStalledFrameMovesOnlyAQuarterSecond) {
  COrdnanceObj* bullet = Make(kOrdnanceBullet, {0, 0, -20000}, {1000, 0, 0});
  RunFrame(1.0);
  // The age grows by the capped step and not by the clock, so a stall does not use up a round's
  // lifetime either.
  EXPECT_FLOAT_EQ(bullet->fAge, 0.25f);
  EXPECT_NEAR(bullet->vPosition.x, 245, 5) << "1000 ft/s, slowing, for 0.25 s";
  RunFrame(0.5);
  EXPECT_FLOAT_EQ(bullet->fAge, 0.25f) << "a clock that went back moves nothing";
}

TEST_F(OrdnanceTest, ABulletHittingAnAircraftTravelsWithIt) {
  CPlaneObject* plane = MakePlane();
  plane->nPlaneId = 3;
  plane->vPosition = {500, 0, -5000};
  // RunFrame does not run aircraft, so the plane stays at this point in spite of its velocity. The
  // checks may therefore use fixed coordinates, and the velocity shows only in the bullet that
  // takes it over.
  plane->vVelocity = {0, 200, 0};
  COrdnanceObj* bullet = Make(kOrdnanceBullet, {0, 0, -5000}, {3000, 0, 0}, 1);
  double t = 0;
  while (!bullet->bKeyframed && t < 1) RunFrame(t += kStep);
  ASSERT_EQ(bullet->bKeyframed, 1);
  EXPECT_EQ(plane->LastHitBy, 1);
  EXPECT_EQ(bullet->Frame, 17);
  EXPECT_LE(Vec3Length({bullet->vPosition.x - 500, bullet->vPosition.y, bullet->vPosition.z + 5000}), 10.01f);
  const double impact = t;
  // Taken after the hit has placed the bullet at the aircraft, so the difference below is the
  // drift alone: 200 ft/s x 0.1 s = 20 ft.
  const float y = bullet->vPosition.y;
  RunFrame(t += 0.1);
  EXPECT_NEAR(bullet->vPosition.y - y, 20, 0.01) << "carried along at the aircraft's 200 ft/s";
  EXPECT_NEAR(RunUntilDeleted(bullet, t + kStep, t + 1) - impact, 0.375, 2 * kStep);
}

// Each round asks the aircraft, ships and bailed-out pilots in object order
// until one answers, whatever joined or left the world since the round
// before. A round per step, high above the ground (no target groups asked).
TEST_F(OrdnanceTest, RoundsAskThePathTargetsInObjectOrderUntilOneAnswers) {
  std::vector<const RecordingTarget*> asked;
  std::vector<std::unique_ptr<RecordingTarget>> targets;
  // A new target joins behind those already there, which is the order the expected lists count on.
  auto join = [&](int32_t kind, int answer) {
    targets.push_back(std::make_unique<RecordingTarget>(*this, kind, answer));
    targets.back()->asked = &asked;
    return targets.back().get();
  };
  // Destroying the target is what takes it out of the world. The caller's pointer dangles from
  // then on and may not be followed.
  auto leave = [&](const RecordingTarget* target) {
    targets.erase(std::find_if(targets.begin(), targets.end(), [&](const auto& held) { return held.get() == target; }));
  };
  const RecordingTarget* first = join(kKindAircraft, 0);
  const RecordingTarget* ship = join(kKindShip, 1);
  const RecordingTarget* second = join(kKindAircraft, 1);
  // This one would answer if asked, and it stands before the pilot in the order, so a round that
  // asked smoke would show it in the third step's list.
  join(kKindSmoke, 1);
  RecordingTarget* pilot = nullptr;
  const RecordingTarget* third = nullptr;
  using Asked = std::vector<const RecordingTarget*>;
  struct Step {
    const char* what;
    std::function<void()> change;
    // A function and not a list, because pilot and third are still null when the steps are set up;
    // it is called after change has filled them in.
    std::function<Asked()> expected;
  } steps[] = {
      {"the ship answers first", [] {}, [&] { return Asked{first, ship}; }},
      {"the ship leaves, a pilot joins",
       [&] {
         leave(ship);
         pilot = join(kKindBailOut, 1);
       },
       [&] { return Asked{first, second}; }},
      {"the second aircraft leaves", [&] { leave(second); }, [&] { return Asked{first, pilot}; }},
      {"the pilot stops answering, an aircraft joins",
       [&] {
         pilot->answer = 0;
         third = join(kKindAircraft, 1);
       },
       [&] { return Asked{first, pilot, third}; }},
  };
  double t = 0;
  for (const Step& step : steps) {
    step.change();
    // The targets append to one shared list, so it must be emptied before each round.
    asked.clear();
    COrdnanceObj* round = Make(kOrdnanceBullet, {0, 0, -5000}, {3000, 0, 0});
    RunFrame(t += kStep);
    EXPECT_EQ(round->bKeyframed, 1) << step.what;
    EXPECT_EQ(asked, step.expected()) << step.what;
  }
}

TEST_F(OrdnanceTest, ALevelRoundUnderRisingGroundLandsWhereItWentUnder) {
  // Ground that rose above the path: the round is below sea level after a
  // level step, and a level rocket's path has no downward part at all.
  for (int32_t kind : {kOrdnanceBullet, kOrdnanceRocket}) {
    // Back to zero for each kind, so that the new round's step is the full 0.05 s.
    executeList.FrameTime = 0;
    // Positive z is below sea level, so the round starts 3 ft under. At 1200 ft/s the step covers
    // at most 60 ft, hence the limit of 62 on x.
    COrdnanceObj* round = Make(kind, {0, 0, 3}, {1200, 0, 0});
    RunFrame(0.05);
    ASSERT_EQ(round->bKeyframed, 1) << kind;
    // Finding the ground by dividing by the path's downward part would divide by zero here and
    // leave infinite or undefined coordinates.
    EXPECT_TRUE(std::isfinite(round->vPosition.x) && std::isfinite(round->vPosition.z)) << kind;
    EXPECT_NEAR(round->vPosition.z, 0, 1e-3) << kind << ": on the ground";
    EXPECT_GT(round->vPosition.x, 0) << kind << ": not pushed back along its path";
    EXPECT_LT(round->vPosition.x, 62) << kind;
    RunUntilDeleted(round, 0.1, 10);
  }
}

TEST_F(OrdnanceTest, ABlastAsksEveryNearObjectWithThePathMirroredBehindIt) {
  // All three would answer with a hit. The groups and the ship must both be asked, unlike with a
  // bullet, which stops at the first answer; the smoke must not be.
  RecordingTarget groups(*this, kKindTargetGroups, 1), ship(*this, kKindShip, 1), smoke(*this, kKindSmoke, 1);
  Listener impacts(*this, WEAPON_IMPACT_MESSAGE_CLASS);
  COrdnanceObj* bomb = Make(kOrdnanceBomb, {100, 200, -1}, {0, 0, 100}, 4);
  RunFrame(0.05);
  ASSERT_EQ(bomb->bKeyframed, 1);
  for (RecordingTarget* target : {&groups, &ship}) {
    ASSERT_EQ(target->calls.size(), 1u) << "every one is asked, also after a hit";
    const RecordingTarget::Call& call = target->calls[0];
    EXPECT_EQ(call.radius, 150.0f);
    EXPECT_EQ(call.damage, 500);
    EXPECT_EQ(call.shooter, 4);
    EXPECT_NEAR(call.at.z, 0, 1e-4) << "on the ground";
    // With the point before the step at z = -1 and the impact at 0, the mirrored point is at -2.
    EXPECT_NEAR(call.before.z, 2 * -1 - call.at.z, 1e-4) << "mirrored behind the point before the step";
  }
  EXPECT_TRUE(smoke.calls.empty());
  const std::vector<ProcessMsg> messages = impacts.Take();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].MsgId, -1);
  EXPECT_EQ(messages[0].Value1, 4);
  // The message carries the object itself, which is still in the world showing its explosion when
  // the message is read.
  EXPECT_EQ(messages[0].pData, bomb);
}

TEST_F(OrdnanceTest, BombsAndNapalmSoundByTheirDistanceFromTheCameraAndRocketsAlways) {
  CPlaneObject* camera = MakePlane();
  world->pCameraObject = camera;
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  const struct {
    int32_t kind;
    float distance;
    std::vector<std::string> heard;
  } cases[] = {
      {kOrdnanceBomb, 3000, {"4:29"}},  {kOrdnanceBomb, 1000, {"4:28"}},  {kOrdnanceBomb, 12000, {}},
      {kOrdnanceNapalm, 2000, {"4:28"}}, {kOrdnanceRocket, 12000, {"4:30"}},
  };
  double t = 0;
  for (const auto& c : cases) {
    // The camera stands at ground level on the x axis and the blast is at the origin, so
    // c.distance is the true distance between them.
    camera->vPosition = {c.distance, 0, 0};
    executeList.FrameTime = t;
    Make(c.kind, {0, 0, -1}, {0, 0, 100});
    RunFrame(t += 0.05);
    // Earlier explosions are still being shown during the later cases, so an exact match also
    // means that a blast sounds at its impact and not again in the frames after it.
    EXPECT_EQ(sounds.Ids(), c.heard) << c.kind << " at " << c.distance;
  }
}

TEST_F(OrdnanceTest, OnLandBombsAndRocketsLeaveCratersAndNapalmBurnsOn) {
  // The land must be there before the first bomb falls, as an impact on water leaves no crater and
  // shows other frames: a bomb starts at 181 there and at 81 here.
  LoadFlatLand();
  COrdnanceObj* bomb = Make(kOrdnanceBomb, {0, 0, -1}, {0, 0, 100});
  RunFrame(0.05);
  ASSERT_EQ(bomb->bKeyframed, 1);
  EXPECT_EQ(bomb->Frame, 81);
  ASSERT_NE(world->ShadowList.pHead, nullptr);
  auto* crater = dynamic_cast<CModelInstance*>(world->ShadowList.pHead->pItem);
  EXPECT_EQ(ShownKey(crater), 0);
  EXPECT_EQ(bomb->pVisual->scale[1], 2.5f) << "the bomb's explosion stands tall";

  // The clock stands at 0.05 from the bomb's frame, so the next frame at 0.1 is again a 0.05 s
  // step, enough for 15 ft of descent.
  COrdnanceObj* rocket = Make(kOrdnanceRocket, {1000, 0, -1}, {0, 300, 300});
  RunFrame(0.1);
  ASSERT_EQ(rocket->bKeyframed, 1);
  EXPECT_EQ(rocket->Frame, 25);
  // Shadows are added at the end of the list, so the newest crater is the tail. The comparison
  // with the bomb's crater catches the case that none was added.
  auto* rocketCrater = dynamic_cast<CModelInstance*>(world->ShadowList.pTail->pItem);
  ASSERT_NE(rocketCrater, crater);
  EXPECT_EQ(ShownKey(rocketCrater), 1);
  EXPECT_EQ(rocketCrater->selfTransform, 1);
  // Half of the rocket's speed components point down, but the crater takes the level part alone:
  // (0, 300) becomes the unit direction (0, 1).
  EXPECT_NEAR(rocketCrater->forward[1], 1, 1e-5) << "along the rocket's level flight";

  COrdnanceObj* napalm = Make(kOrdnanceNapalm, {2000, 0, -1}, {200, 0, 100});
  RunFrame(0.15);
  ASSERT_EQ(napalm->bKeyframed, 1);
  // Read after the impact, so that the next frame shows one slowing by 0.94 and nothing of the
  // flight before.
  const float x = napalm->vPosition.x, speed = napalm->vFlightVel.x;
  RunFrame(0.2);
  EXPECT_NEAR(napalm->vFlightVel.x, 0.94f * speed, 1e-3) << "slowing each frame";
  EXPECT_GT(napalm->vPosition.x, x) << "burning on along the ground";
  EXPECT_LE(napalm->vPosition.z, 1e-3f);
}

TEST_F(OrdnanceTest, ABurstReachesAircraftAroundItWhereverItBursts) {
  // The aircraft is 100 ft to the side or 200 ft above or below for a hit, and 1000 ft away for a
  // miss. Both sides are tried far from the origin, so a reach that depended on world coordinates
  // would fail one of them.
  const struct {
    const char* what;
    Vec3 burst;
    Vec3 aircraft;
    bool hit;
  } cases[] = {
      {"beside it, toward the origin", {50000, 50000, -10000}, {49900, 50000, -10000}, true},
      {"beside it, away from the origin", {50000, 50000, -10000}, {50100, 50000, -10000}, true},
      {"above it", {-30000, 20000, -8000}, {-30000, 20000, -8200}, true},
      {"below it", {-30000, 20000, -8000}, {-30000, 20000, -7800}, true},
      {"far from it", {50000, 50000, -10000}, {51000, 50000, -10000}, false},
  };
  CPlaneObject* plane = MakePlane();
  plane->nPlaneId = 6;
  double t = 0;
  for (const auto& c : cases) {
    plane->vPosition = c.aircraft;
    // One aircraft serves all the cases, so the mark of the last hit must be wiped or the miss
    // would pass for a hit. The owner 99 differs from the aircraft's own number 6.
    plane->LastHitBy = -1;
    executeList.FrameTime = t;
    Make(kOrdnanceBurst, c.burst, {0, 0, 0}, 99);
    RunFrame(t += kStep);
    EXPECT_EQ(plane->LastHitBy == 99, c.hit) << c.what;
  }
}

TEST_F(OrdnanceTest, ABurstSoundsByItsDistanceFromTheCamera) {
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  CPlaneObject* plane = MakePlane();
  // Positive z is downward, so this is 25,000 ft below the bursts and out of their reach.
  plane->vPosition = {0, 0, 20000};
  const struct {
    float distance;
    bool nearAircraft;
    std::vector<std::string> heard;
  } cases[] = {
      {600, false, {"4:31"}}, {200, false, {"4:50"}}, {1200, false, {"4:32"}}, {12000, false, {}},
      {150, true, {"4:33"}},  {300, true, {}},
  };
  double t = 0;
  for (const auto& c : cases) {
    // The distance is taken from the camera position here, and no camera object is set. Being on
    // the x axis at the burst's height, the camera makes the line between them the x axis itself,
    // which is why mOrient[0][0] must be 1.
    world->vCamPos = {-c.distance, 0, -5000};
    plane->vPosition = c.nearAircraft ? Vec3{50, 0, -5000} : Vec3{0, 0, 20000};
    sounds.Take();
    executeList.FrameTime = t;
    COrdnanceObj* burst = Make(kOrdnanceBurst, {0, 0, -5000}, {0, 0, 0}, 99);
    RunFrame(t += kStep);
    EXPECT_EQ(sounds.Ids(), c.heard) << c.distance << (c.nearAircraft ? " hitting an aircraft" : "");
    // The scale is held to its limits and not to one value.
    EXPECT_GE(burst->pVisual->scale[0], 1.0f);
    EXPECT_LE(burst->pVisual->scale[0], 2.98f);
    EXPECT_NEAR(burst->mOrient[0][0], 1, 1e-6) << "it faces the camera";
  }
}

TEST_F(OrdnanceTest, AFireEffectTakesItsScaleAndTheLiveCountNeverGoesNegative) {
  COrdnanceObj* fire = Make(kOrdnanceFireEffect, {0, 0, 0}, {0, 0, 0}, 99);
  // Set after the object is made and before its first frame, which passes it on to the visual.
  fire->fEffectScale = 3;
  RunFrame(kStep);
  EXPECT_EQ(fire->Frame, 25);
  EXPECT_EQ(fire->pVisual->scale[0], 3.0f);
  // Puts the count out of step with the one object still alive; a plain decrement on deletion
  // would take it to -1.
  game.NumLiveRounds = 0;
  delete fire;
  EXPECT_EQ(game.NumLiveRounds, 0);
}

TEST(OrdnanceAirDensity, FollowsTheTableBetweenSeaLevelAnd69000Feet) {
  EXPECT_FLOAT_EQ(OrdnanceAirDensity(0), 0.0023769f);
  EXPECT_FLOAT_EQ(OrdnanceAirDensity(-500), 0.0023769f);
  // Halfway between the rows for 0 and 5000 ft, so the result is the mean of the two densities.
  EXPECT_NEAR(OrdnanceAirDensity(2500), (0.0023769f + 0.0020482f) / 2, 1e-9);
  // 69000 ft lies 4000 of the 5000 ft between the rows at 65000 and 70000, hence the factor 0.8
  // and a density of about 0.0000356.
  EXPECT_NEAR(OrdnanceAirDensity(69000), 0.0001777f + (1e-7f - 0.0001777f) * 0.8f, 1e-9);
  // Heights above are held at 69000 ft and do not go on to the table's last value of 1e-7.
  EXPECT_EQ(OrdnanceAirDensity(90000), OrdnanceAirDensity(69000));
}

}  // namespace
