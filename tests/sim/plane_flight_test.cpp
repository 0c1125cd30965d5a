// The aircraft's frame: sub-steps, gravity and integration against their
// closed forms, a flight on the default model, the refusal of a state that
// is not finite, masses and inertia of stores, the stand-in pilot, fuel
// burn and leaks, an oil failure overheating the engine, and the gradual
// changes (the automatic pitch trim, the engine's spool, the oil failure)
// going at the same pace whatever the frame rate.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "ai/pilot/ai_pilot.h"
#include "core/sound_ids.h"
#include "core/units.h"
#include "flight/default_flight_model.h"
#include "platform/random.h"
#include "sim/plane/ai_pilot.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::FreeFallModel;
using kelvo_test::HoverModel;
using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

constexpr float kH = 1.0f / 60.0f;

class PlaneFlightTest : public PlaneFixture {
 protected:
  PlaneFlightTest() {
    game.bFlight = 1;
    plane = MakePlane();
    plane->bLocal = 1;
    MoveTo(*plane, 1000, 2000, -20000);
    plane->vVelocity = plane->vBodyVelocity = {400, 0, 0};
    plane->fStickY = 0;
    plane->bOnGround = 0;
    plane->fAutopilot = 0;  // the frame's own motion, unsteered
  }
  // One frame at frame time t.
  int Frame(double t) {
    executeList.FrameTime = t;
    return plane->Execute();
  }
  // Frames of the given length (ms) from frame time 100 s for `seconds`.
  void RunFrames(int frameMs, double seconds) {
    const int frames = int(std::lround(seconds * 1000 / frameMs));
    plane->fLastFrameTime = 100;
    for (int n = 1; n <= frames; ++n) Frame(100 + n * frameMs / 1000.0);
  }
  template <class Model>
  Model* Fly() {
    auto* model = new Model;
    plane->pFlightModel = model;
    return model;
  }
  CPlaneObject* plane = nullptr;
};

TEST_F(PlaneFlightTest, AFrameIsCutIntoStepsOfAtMostASixtiethOfASecond) {
  HoverModel* model = Fly<HoverModel>();
  const struct {
    float frame;
    int steps;
  } cases[] = {{0.05f, 3}, {0.5f, 12}, {0.2f, 12}, {0.01f, 1}, {0.0f, 0}, {-0.3f, 0}};
  double t = 100;
  for (const auto& c : cases) {
    model->calls = 0;
    plane->fLastFrameTime = float(t);
    t += c.frame;
    ASSERT_EQ(Frame(t), 1);
    EXPECT_EQ(model->calls, c.steps) << "frame of " << c.frame << " s";
    t += 1;
  }
  plane->bTimeAccel = 1;
  model->calls = 0;
  plane->fLastFrameTime = float(t);
  Frame(t + 0.01);
  EXPECT_EQ(model->calls, 12) << "time acceleration always advances 0.2 s";
}

TEST_F(PlaneFlightTest, GravityAndMotionFollowTheirClosedForms) {
  Fly<FreeFallModel>();
  plane->fLastFrameTime = 50;
  ASSERT_EQ(Frame(50.2), 1);
  // Twelve steps of h: the velocity grows by g h a step; each step moves by
  // the new velocity plus half a step of acceleration.
  const int n = 12;
  const double g = kGravity;
  const double fall = g * kH * kH * (double(n) * n / 2 + n);
  EXPECT_NEAR(plane->vVelocity.z, g * n * kH, 1e-3);
  EXPECT_NEAR(plane->vPositionD[2], -20000 + fall, 1e-3);
  EXPECT_NEAR(plane->vPositionD[0], 1000 + 400 * n * kH, 1e-3);
  EXPECT_NEAR(plane->vPositionD[1], 2000, 1e-6);
  EXPECT_FLOAT_EQ(plane->vPosition.z, float(plane->vPositionD[2]));
  EXPECT_NEAR(plane->vBodyAccel.z, g, 1e-4);
  EXPECT_FLOAT_EQ(plane->fAltitude, -plane->vPosition.z);
  EXPECT_FLOAT_EQ(plane->fSpeed, std::sqrt(400.0f * 400.0f + plane->vVelocity.z * plane->vVelocity.z));
}

TEST_F(PlaneFlightTest, MomentsTurnTheRatesUpToEightRadiansASecond) {
  struct Twist : CFlightModel {
    void ComputeForces(CPlaneObject* p) override {
      p->vForce.z -= p->fMass * kGravity;
      p->vMoment = {p->vInertia.x * 30.0f, 0, 0};
    }
  };
  plane->pFlightModel = new Twist;
  plane->fLastFrameTime = 10;
  Frame(10 + 2 * kH);
  EXPECT_NEAR(plane->vRates.x, 30.0f * 2 * kH, 1e-4);
  plane->fLastFrameTime = 11;
  Frame(11.2);
  plane->fLastFrameTime = 12;
  Frame(12.2);
  EXPECT_NEAR(Vec3Length(plane->vRates), 8.0f, 1e-4);
  float roll = 0, pitch = 0, heading = 0;
  plane->GetAttitude(roll, pitch, heading);
  EXPECT_NE(roll, 0.0f) << "the rolling rates turned the axes";
}

TEST_F(PlaneFlightTest, AStepThatWouldLeaveTheStateNotFiniteIsRefused) {
  struct Broken : CFlightModel {
    void ComputeForces(CPlaneObject* p) override {
      if (++calls == 3) p->vForce.x = std::numeric_limits<float>::infinity();
      p->vForce.z -= p->fMass * kGravity;
    }
    int calls = 0;
  };
  plane->pFlightModel = new Broken;
  plane->fLastFrameTime = 10;
  Frame(10 + 2 * kH);
  const double x = plane->vPositionD[0];
  plane->fLastFrameTime = 11;
  Frame(11 + kH);  // the third step: refused
  EXPECT_EQ(plane->vPositionD[0], x);
  EXPECT_EQ(plane->vVelocity.x, 400.0f);
  EXPECT_TRUE(std::isfinite(plane->vPosition.x));
  plane->fLastFrameTime = 12;
  Frame(12 + kH);
  EXPECT_NEAR(plane->vPositionD[0], x + 400 * kH, 1e-3) << "the next step flies on from the kept state";
}

TEST_F(PlaneFlightTest, StoresAddMassDragAndInertiaOnceWithoutGoingPastTheirTables) {
  struct Probe : CFlightModel {
    void ComputeForces(CPlaneObject* p) override {
      mass = p->fMass;
      drag = p->vForce;
      inertia = p->vInertia;
      base = p->vBaseInertia;
      p->vForce.z -= p->fMass * kGravity;
    }
    float mass = 0;
    Vec3 drag{}, inertia{}, base{};
  };
  auto* probe = new Probe;
  plane->pFlightModel = probe;
  plane->nBombs = 2;
  plane->fLastFrameTime = 10;
  Frame(10 + kH);
  EXPECT_NEAR(probe->mass, 360 + 1000 * kPoundsToSlugs, 1e-3) << "two bombs of 500 lb";
  const float q = 0.5f * CPlaneObject::AirDensity(20000) * 400 * 400;
  EXPECT_NEAR(probe->drag.x, -1.0f * q, 1e-2) << "0.5 square feet a bomb, against the body velocity";
  // Human-flown: the bombs on points 0 and 1 (lateral offset 0) add nothing;
  // rockets of 125 lb on rails 0 and 1 (10 ft out) add their mass x 100 each.
  plane->nBombs = 0;
  plane->nRockets = 2;
  for (double t : {20.0, 21.0, 22.0}) {
    plane->fLastFrameTime = float(t);
    Frame(t + 3 * kH);
    EXPECT_NEAR(probe->inertia.x, 12700 + 2 * 125 * kPoundsToSlugs * 100, 1e-2) << "added once, not step after step";
    EXPECT_NEAR(probe->base.x, 12700, 1e-3);
  }
  // Counts beyond their tables and negative loads keep a positive mass.
  plane->nRockets = 500;
  plane->nBombs = -400;
  plane->nNapalm = 90;
  plane->fBaseMass = -1000;
  plane->fExtFuel = -5000;
  plane->fLastFrameTime = 30;
  Frame(30 + kH);
  EXPECT_GT(probe->mass, 0.0f);
  EXPECT_TRUE(std::isfinite(probe->inertia.x));
}

TEST_F(PlaneFlightTest, ADefaultModelAircraftFliesLevelAndStraightByItsControls) {
  plane->nAircraftType = kDefaultTypeCode;
  plane->pFlightModel = new CDefaultFlightModel(plane);
  MoveTo(*plane, 1000, 2000, -500);
  plane->SetOrientation(0, 0, 1.0f);
  plane->fAutopilot = 0;
  plane->fThrottle = 1.0f;
  plane->fStickY = 0;
  plane->fLastFrameTime = 10;
  Frame(10 + 3 * kH);
  // Each of the three steps climbs 0.8 x (height above the sea) x 0.1 ft.
  float height = 500;
  for (int step = 0; step < 3; ++step) height += 0.8f * height * 0.1f;
  EXPECT_NEAR(plane->fAltitude, height, 0.05f);
  EXPECT_NEAR(plane->vPositionD[0], 1000, 1e-3);
  float roll = 0, pitch = 0, heading = 0;
  plane->GetAttitude(roll, pitch, heading);
  EXPECT_NEAR(heading, 1.0f, 1e-4);
  EXPECT_EQ(plane->fSpeed, 0.0f);
}

TEST_F(PlaneFlightTest, AnAIFlownAircraftIsSteeredByItsPilotEveryStep) {
  struct CountingPilot : CAIPilot {
    void Think(CPlaneObject* p) override {
      ++calls;
      p->fStickX = 0.25f;
      p->AIOutput = 7;
    }
    void LevelOff(CPlaneObject&) override {}
    void ClimbOut(CPlaneObject&) override {}
    int calls = 0;
  };
  Fly<HoverModel>();
  auto* pilot = new CountingPilot;
  plane->pAIPilot = pilot;
  plane->fControlMode = 0;
  plane->fLastFrameTime = 10;
  Frame(10.05);
  EXPECT_EQ(pilot->calls, 3);
  EXPECT_EQ(plane->AIOutput, 7);
  EXPECT_FLOAT_EQ(plane->fRollCmd, 0.25f * 0.25f) << "the command is shaped by its square";
  plane->fControlMode = 3;
  plane->fLastFrameTime = 11;
  Frame(11.05);
  EXPECT_EQ(pilot->calls, 3) << "a human-flown aircraft's pilot does not think";
  EXPECT_EQ(plane->AIOutput, 0);
}

// A human pilot's autopilot flies its law, but on a path that meets the
// ground within 10 s it hands the controls to the climb-out: 1,000 ft up,
// level or sinking slowly it flies on, sinking 150 ft/s or more (6.7 s and
// less from the ground) it climbs.
TEST_F(PlaneFlightTest, TheAutopilotClimbsAwayFromGroundAheadOfIt) {
  struct ClimbingPilot : CAIPilot {
    void Think(CPlaneObject*) override {}
    void LevelOff(CPlaneObject&) override {}
    void ClimbOut(CPlaneObject&) override { ++climbs; }
    int climbs = 0;
  };
  Fly<HoverModel>();
  auto* pilot = new ClimbingPilot;
  plane->pAIPilot = pilot;
  plane->fControlMode = 3;
  const struct {
    float sink;  // ft/s
    bool climbs;
  } cases[] = {{0, false}, {40, false}, {150, true}, {300, true}};
  double t = 20;
  for (const auto& c : cases) {
    MoveTo(*plane, 0, 0, -1000);
    plane->vVelocity = {400, 0, c.sink};
    plane->fAutopilot = 1;
    pilot->climbs = 0;
    pilot->fTimeToGround = 10;
    plane->fLastFrameTime = float(t);
    Frame(t += kH);
    EXPECT_EQ(pilot->climbs > 0, c.climbs) << "sinking " << c.sink << " ft/s";
  }
}

TEST_F(PlaneFlightTest, ADestroyedAircraftFliesOnStuckControls) {
  Fly<HoverModel>();
  plane->fDamage = 25;  // above the strength 20
  plane->fControlMode = 0;
  platform::SeedRand(7);
  plane->fLastFrameTime = 10;
  Frame(10 + kH);
  EXPECT_EQ(plane->bDestroyed, 1);
  EXPECT_EQ(plane->bStuckControls, 1);
  const float pitch = plane->fStuckPitch, roll = plane->fStuckRoll;
  EXPECT_TRUE(pitch == -1 || pitch == 0 || pitch == -0.1f);
  EXPECT_TRUE(roll == -1 || roll == 0 || roll == 1);
  EXPECT_FLOAT_EQ(plane->fYawCmd, -roll * std::fabs(roll));
  plane->fLastFrameTime = 11;
  Frame(11 + kH);
  EXPECT_EQ(plane->fStuckPitch, pitch) << "chosen once";
}

TEST_F(PlaneFlightTest, FuelBurnsByThrottleAndAirAndLeaksFromTheOuterTankFirst) {
  Fly<HoverModel>();
  plane->fControlMode = 3;
  plane->fFuelFlow = 1;
  plane->fFuelFlowHigh = 3;
  constexpr float kStep = 0.2f;
  const float perThrottle = CPlaneObject::AirDensity(20000) * 420.69836f * kStep;
  const struct {
    float throttle, leak, outer;
    float outerTaken, innerTaken;
  } cases[] = {
      {0.5f, 0, 0, 0, perThrottle * 0.5f},
      {0.875f, 0, 0, 0, perThrottle * 0.875f},  // the high flow starts above 0.875
      {0.9f, 0, 0, 0, perThrottle * 3 * 0.9f},
      {0, 10, 0, 0, 10 * kStep},
      {0.5f, 10, 50, perThrottle * 0.5f + 10 * kStep, 0},
      {0.9f, 0, 1e-3f, 1e-3f, 0},  // the outer tank runs dry and no lower
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.throttle << " " << c.leak << " " << c.outer);
    plane->fFuel = 100;
    plane->fExtFuel = c.outer;
    plane->fFuelLeak = c.leak;
    PlaneFrame frame;
    frame.throttle = c.throttle;
    RunStep(*plane, frame, kStep);
    EXPECT_NEAR(c.outer - plane->fExtFuel, c.outerTaken, 1e-4f);
    EXPECT_NEAR(100 - plane->fFuel, c.innerTaken, 1e-4f);
  }
}

TEST_F(PlaneFlightTest, AnOilFailureOverheatsTheEngineUntilItBurnsAndStops) {
  Fly<HoverModel>();
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  plane->bHuman = 1;
  plane->fControlMode = 3;
  plane->bEmergencyPower = 1;
  plane->bOilFailure = 1;
  plane->fOilPressure = 60;
  plane->fEngineTemp = 140;
  PlaneFrame frame;
  frame.throttle = 1;
  RunStep(*plane, frame, kH);
  EXPECT_EQ(plane->fEngineTemp, 140) << "no heating while the oil pressure holds 50";
  EXPECT_EQ(plane->WarningLamp1, 1);
  float warnedAt = 0, burntAt = 0;
  int fireSounds = 0, stopSounds = 0;
  for (int step = 0; step < 2000 && plane->bEmergencyPower; ++step) {
    const float before = plane->fEngineTemp;
    RunStep(*plane, frame, kH);
    if (plane->WarningLamp2 && !warnedAt) warnedAt = before;
    if (plane->bEngineFire && !burntAt) burntAt = before;
    for (const ProcessMsg& m : sounds.Take()) {
      fireSounds += SoundOfNumber(m.MsgId) == kNearBurstSound;
      stopSounds += SoundOfNumber(m.MsgId) == kEngineStopSound;
    }
  }
  EXPECT_NEAR(warnedAt, 150, 0.08f) << "the second warning lamp lights above 150";
  EXPECT_NEAR(burntAt, 175, 0.09f) << "the engine catches fire above 175";
  EXPECT_EQ(plane->FireLamp, 1);
  EXPECT_EQ(fireSounds, 1) << "the fire is announced once";
  EXPECT_EQ(plane->bEmergencyPower, 0) << "the engine stops above 180";
  EXPECT_EQ(plane->fEngineTemp, 180) << "and its temperature is held there";
  RunStep(*plane, frame, kH);
  for (const ProcessMsg& m : sounds.Take()) stopSounds += SoundOfNumber(m.MsgId) == kEngineStopSound;
  EXPECT_EQ(stopSounds, 1) << "the stop is heard once";
  EXPECT_EQ(plane->fThrottle, 0);
}

// When the altitude hold lets go by itself, the cockpit says why: the
// stick moved past half, the aircraft 2,000 ft off the height held, or
// destroyed.
TEST_F(PlaneFlightTest, TheAltitudeHoldSaysWhyItLetGo) {
  Fly<HoverModel>();
  plane->bHuman = 1;
  plane->fControlMode = 3;
  plane->fStrength = 20;
  world->pCameraObject = plane;
  std::snprintf(plane->OverlayMsgs[1], sizeof plane->OverlayMsgs[1], "Altitude hold off");
  const struct {
    float stickY, heightOff, damage;
    const char* told;
  } cases[] = {
      {0.6f, 0, 8, "Altitude hold off: stick past half"},
      {0.3f, 2100, 8, "Altitude hold off: 2,000 ft off its height"},
      {0, 0, 21, "Altitude hold off: aircraft destroyed"},
      {0.3f, 1900, 8, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    plane->MsgLine1[0] = plane->MsgLine2[0] = '\0';
    plane->fMsgTime1 = plane->fMsgTime2 = 0;
    plane->bAltitudeHold = 1;
    plane->fHoldZ = plane->vPosition.z - c.heightOff;
    plane->fDamage = c.damage;
    PlaneFrame frame;
    frame.cameraPlane = true;
    frame.stickY = c.stickY;
    RunStep(*plane, frame, kH);
    EXPECT_EQ(std::string(plane->MsgLine1), c.told);
    EXPECT_EQ(plane->bAltitudeHold, c.told[0] ? 0 : 1);
  }
}

// A stick held off the centre while the nose holds still goes into the pitch
// trim at 0.03 of its deflection a second, whatever the frame rate; a nose
// moving faster than 0.0625 rad/s takes none, and the trim stops at 0.5.
TEST_F(PlaneFlightTest, ASteadyStickGoesIntoThePitchTrimByTheSecondAtAnyFrameRate) {
  const struct {
    const char* what;
    float stick, pitchRate;
    double seconds;
    float trim;
  } cases[] = {
      {"a small pull, nose still", 0.2f, 0, 2.64, 0.2f * 0.03f * 2.64f},
      {"a small push, nose just within the still band", -0.3f, 0.0625f, 2.64, -0.3f * 0.03f * 2.64f},
      {"a pull while the nose moves", 0.2f, 0.07f, 2.64, 0},
      {"a full pull held long", 1.0f, 0, 19.8, 0.5f},
  };
  Fly<HoverModel>();
  for (const int frameMs : {8, 16, 33}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", frames of " << frameMs << " ms");
      plane->fControlMode = 3;
      plane->fPitchTrim = 0;
      plane->fStickY = c.stick;
      plane->vRates = {0, c.pitchRate, 0};
      RunFrames(frameMs, c.seconds);
      EXPECT_NEAR(plane->fPitchTrim, c.trim, 2e-4f);
    }
  }
}

// The engine moves toward its demand by its spool factor, and a stopped one
// runs down by it, each sixtieth of a second; an oil failure loses 1.5 % of
// the pressure and, below 50, gains 0.05 % of the engine's heat in each.
// Frames shorter than a sixtieth take their share, so faster displays see
// the same engine.
TEST_F(PlaneFlightTest, TheEngineSpoolsAndAnOilFailureHeatsByTheSecondAtAnyFrameRate) {
  constexpr double kSeconds = 2.64;
  const float sixtieths = float(kSeconds * 60);
  const float demand = 0.9f + 0.0025f * (400 - 100) / (236 - 100);  // a jet at full throttle and 400 ft/s
  const struct {
    const char* what;
    int32_t jet, running, oilFailure;
    float level, pressure;
    float CPlaneObject::*field;
    float expected;
  } cases[] = {
      {"a jet spooling up", 1, 1, 0, 0, 80, &CPlaneObject::fEngineLevel,
       demand * (1 - std::pow(0.99f, sixtieths))},
      {"a stopped propeller engine running down", 0, 0, 0, 1, 80, &CPlaneObject::fEngineLevel, 1 - 0.005f * sixtieths},
      {"the oil pressure of a failed oil system", 1, 1, 1, 0, 80, &CPlaneObject::fOilPressure,
       80 * std::pow(0.985f, sixtieths)},
      {"the heat of an engine without oil pressure", 1, 1, 1, 0, 45, &CPlaneObject::fEngineTemp,
       75 * std::pow(1.0005f, sixtieths)},
  };
  Fly<HoverModel>();
  plane->bHuman = 1;
  plane->fControlMode = 3;
  for (const int frameMs : {8, 16, 33}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", frames of " << frameMs << " ms");
      plane->bJet = c.jet;
      plane->bEmergencyPower = c.running;
      plane->bOilFailure = c.oilFailure;
      plane->fEngineLevel = c.level;
      plane->fOilPressure = c.pressure;
      plane->fEngineTemp = 75;
      plane->fThrottle = 1;
      plane->vVelocity = plane->vBodyVelocity = {400, 0, 0};
      RunFrames(frameMs, kSeconds);
      EXPECT_NEAR(plane->*c.field, c.expected, 2e-3f * std::fabs(c.expected));
    }
  }
}

}  // namespace
