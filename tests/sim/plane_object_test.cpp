// The aircraft as built: its defaults, its fixed tables, its shadow and the
// failure of an aircraft whose model the world does not hold.

#include <gtest/gtest.h>

#include "ai/pilot/ai_pilot.h"
#include "core/sound_ids.h"
#include "render/model/model_instance.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/moving_part.h"
#include "sim/plane/plane_frame.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

// Builds aircraft through the fixture and inspects them without running a frame, so the values
// seen come from the constructor, from a direct call or from a field the test has just set. World
// lists, the game's network values and the frame clock are shared with the plane, and they must be
// set before MakePlane where the constructor reads them. The last tests follow the edges of a
// plane's life: a missing model, a message arriving through the post office, and deletion with its
// owned parts attached.
class PlaneObjectTest : public PlaneFixture {};

// The checks are not fatal, so one call can report all three components, each with the label. The
// comparison allows the rounding of a float, which table values such as -913809.6 need.
void ExpectVec(const Vec3& v, float x, float y, float z, const char* what) {
  EXPECT_FLOAT_EQ(v.x, x) << what;
  EXPECT_FLOAT_EQ(v.y, y) << what;
  EXPECT_FLOAT_EQ(v.z, z) << what;
}

TEST_F(PlaneObjectTest, StartsWithTheConstructorDefaults) {
  // A clock other than zero shows that both time stamps below are taken from it and not merely
  // cleared. 12.5 is exact in a float, so the narrowing loses nothing.
  executeList.FrameTime = 12.5;
  CPlaneObject* plane = MakePlane();
  EXPECT_EQ(plane->bFailed, 0);
  EXPECT_EQ(plane->nKind, kKindAircraft);
  EXPECT_EQ(plane->nRenderList, kMovingList);
  EXPECT_EQ(plane->pModel, plane->pVisual);
  EXPECT_EQ(plane->pModel->currentVariantIndex >= 0, true);
  EXPECT_EQ(plane->bSnapshot, 1);
  EXPECT_EQ(plane->fViewDistance, 90);
  ExpectVec(plane->vEyeOffset, 0, 0, -1, "eye");
  EXPECT_EQ(plane->ViewMode, 0x100);
  EXPECT_EQ(plane->pViewTarget, plane);
  EXPECT_FLOAT_EQ(plane->fLastFrameTime, 12.5f);
  EXPECT_FLOAT_EQ(plane->fSpawnTime, 12.5f);

  // The plane starts with its body axes along the world axes, which is why the world and body
  // velocities below are equal.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(plane->mOrient[i][j], i == j ? 1.0f : 0.0f);
  }
  // z points down, so -10000 is 10000 ft up. The position is held in float and in double, and both
  // copies must start out the same.
  ExpectVec(plane->vPosition, 1, 1, -10000, "position");
  EXPECT_DOUBLE_EQ(plane->vPositionD[2], -10000.0);
  ExpectVec(plane->vVelocity, 300, 0, -21, "velocity");
  ExpectVec(plane->vBodyVelocity, 300, 0, -21, "body velocity");
  ExpectVec(plane->vRates, 0, 0, 0, "rates");
  ExpectVec(plane->vBaseInertia, 12700, 20700, 32000, "inertia");
  EXPECT_FLOAT_EQ(plane->fBaseMass, 360);

  EXPECT_FLOAT_EQ(plane->fStickY, 0.1f);
  EXPECT_FLOAT_EQ(plane->fThrottle, 0.5f);
  EXPECT_FLOAT_EQ(plane->fControlMode, 3.0f);
  EXPECT_FLOAT_EQ(plane->fAutopilot, 1.0f);
  EXPECT_EQ(plane->bTargetInfo, 0);
  EXPECT_FLOAT_EQ(plane->fFuel, 720);
  EXPECT_FLOAT_EQ(plane->fStrength, 20);
  EXPECT_FLOAT_EQ(plane->fControlStrength, 20);
  ExpectVec(plane->vHalfSize, 30, 30, 8, "hit box");
  EXPECT_FLOAT_EQ(plane->fFuelPressure, 17.5f);
  EXPECT_FLOAT_EQ(plane->fSentEngineLevel, 1.2f);
  EXPECT_EQ(plane->bEmergencyPower, 1);
  EXPECT_EQ(plane->bOnGround, 1);
  EXPECT_FLOAT_EQ(plane->fMaxSubStep, 1.0f / 60.0f);
  EXPECT_EQ(plane->nFormationSlot, 3);
  EXPECT_FLOAT_EQ(plane->fHoldKz, 0.0015f);
  EXPECT_FLOAT_EQ(plane->fHoldZ, 10000);
  EXPECT_FLOAT_EQ(plane->fTrimRequest, 1.0f);
  EXPECT_EQ(plane->NumProps, 1);
  // NumProps is 1, yet entry 3 has its axis too: the table is filled beyond the propellers in use.
  ExpectVec(plane->vPropAxisY[3], 0, 1, 0, "propeller axis");

  EXPECT_EQ(plane->NetStateTime, -10);
  EXPECT_EQ(plane->LastHitBy, 16);
  EXPECT_EQ(plane->ShadowVariant, -1);
  // A fatal check, so that the list is not searched for a null shadow.
  ASSERT_NE(plane->pShadow, nullptr);
  EXPECT_TRUE(world->ShadowList.Find(plane->pShadow));
  EXPECT_EQ(plane->TriggerLamp + plane->TankSwitchLamp + plane->BombSwitchLamp, 3);
  EXPECT_EQ(plane->bRocketsDeselected, 1);
  EXPECT_EQ(plane->BailOutsLeft, -1);
  EXPECT_EQ(plane->bPilotAboard, 1);
  // The first and last of the gains checked here, 0 and 19, show that the table is filled to that
  // length.
  EXPECT_FLOAT_EQ(plane->ApGains[0], 6.0f);
  EXPECT_FLOAT_EQ(plane->ApGains[19], 10.0f);
  EXPECT_FLOAT_EQ(plane->WarpFrom[0], 29);
  EXPECT_FLOAT_EQ(plane->WarpFrom[1], 37);
}

TEST_F(PlaneObjectTest, NetworkGamesStartWithTheOtherSideListed) {
  // The constructor reads this value, so it must be set before the plane is made. Without it
  // bTargetInfo starts at 0, as the defaults test shows.
  game.NetValues[5] = 1;
  EXPECT_EQ(MakePlane()->bTargetInfo, 1);
}

TEST_F(PlaneObjectTest, StoresAndGunsStartAtTheirDefaultPoints) {
  CPlaneObject* plane = MakePlane();
  // Points come in pairs, left wing at even k and right wing at odd k, each pair 8 ft further out:
  // k = 9 gives 8 * (9 / 2) = 32 with integer division. The first pair shares the centre line.
  const float bombY[10] = {0, 0, -8, 8, -16, 16, -24, 24, -32, 32};
  // The rails start 10 ft out and step by 4 ft a pair, so k = 9 gives 10 + 4 * 4 = 26.
  const float railY[10] = {-10, 10, -14, 14, -18, 18, -22, 22, -26, 26};
  for (int k = 0; k < 10; ++k) {
    ExpectVec(plane->vBombPoints[k], 0, bombY[k], 2, "bomb point");
    ExpectVec(plane->vRocketRails[k], 0, railY[k], 2, "rocket rail");
    // All ten gun entries get the same default, although NumGuns is 1 at the start.
    ExpectVec(plane->vGunPos[k], 50, 0, -2, "gun");
    ExpectVec(plane->vGunDir[k], 1, 0, 0, "gun direction");
    EXPECT_FLOAT_EQ(plane->fMuzzleSpeed[k], 1000);
    EXPECT_FLOAT_EQ(plane->fTurretCone[k], 1.0f);
  }
  // Napalm point 3 equals bomb point 3, and tank point 2 equals rocket rail 2.
  ExpectVec(plane->vNapalmPoints[3], 0, 8, 2, "napalm");
  ExpectVec(plane->vTankPoints[2], 0, -14, 2, "tank");
  EXPECT_EQ(plane->NumGuns, 1);
  EXPECT_EQ(plane->nBombs + plane->nRockets + plane->nNapalm + plane->nAmmo + plane->nDropTanks, 0);
}

TEST_F(PlaneObjectTest, CrewCountsCoverEveryTypeCode) {
  CPlaneObject* plane = MakePlane();
  // The crews of two, three and four are each tried with two types. The last seven rows expect 1,
  // among them a bare number and kNoTypeCode, so a type without a larger crew counts as one man.
  // kTu2TypeCode and kTu2ModelTypeCode differ, with 4 and 1.
  const struct {
    AircraftTypeCode type;
    int32_t crew;
  } cases[] = {
      {kF86TypeCode, 1},
      {kYak9TypeCode, 1},
      {kF82TypeCode, 2},
      {kPo2TypeCode, 2},
      {kC54TypeCode, 3},
      {kF86bTypeCode, 3},
      {kC119TypeCode, 4},
      {kTu2TypeCode, 4},
      {kPBM5TypeCode, 8},
      {kB29TypeCode, 10},
      {kT33TypeCode, 1},
      {kYak18TypeCode, 1},
      {kMig15UtiTypeCode, 1},
      {kDefaultTypeCode, 1},
      {kTu2ModelTypeCode, 1},
      {static_cast<AircraftTypeCode>(37), 1},
      {kNoTypeCode, 1},
  };
  // One plane takes every type in turn, so the count must follow the current nAircraftType and not
  // the type it was built with.
  for (const auto& c : cases) {
    plane->nAircraftType = c.type;
    EXPECT_EQ(CrewCountOf(*plane), c.crew) << "type " << c.type;
  }
}

TEST_F(PlaneObjectTest, LandingZonesAndNavigationPointsComeFromTheTables) {
  CPlaneObject* plane = MakePlane();
  ExpectVec(plane->ZoneCentre[0], 1059430, -604157, -458, "zone 0");
  ExpectVec(plane->ZoneHalf[0], 1950, 125, 10, "zone 0 size");
  EXPECT_EQ(plane->ZoneSide[0], 1);
  ExpectVec(plane->ZoneCentre[13], -183916, -80801, -55, "carrier deck");
  ExpectVec(plane->ZoneHalf[13], 432, 50, 5, "carrier deck size");
  EXPECT_EQ(plane->ZoneSide[9], 2);
  // Zones 14 to 19 repeat the centre of zone 0 but carry side 2 where zone 0 carries side 1, so a
  // change to zone 0 has to reach these copies as well.
  for (int zone = 14; zone < 20; ++zone) {
    ExpectVec(plane->ZoneCentre[zone], 1059430, -604157, -458, "copy of zone 0");
    EXPECT_EQ(plane->ZoneSide[zone], 2) << "zone " << zone << " serves every side";
  }
  // The table is flat with ten points a side, so the index is side * 10 + point: side 1 point 6 is
  // entry 16. An unset point is all zeros.
  ExpectVec(plane->NavTable[1], -913809.6f, 544262.4f, 0, "side 0 point 1");
  ExpectVec(plane->NavTable[9], 0, 0, 0, "side 0 point 9 unset");
  ExpectVec(plane->NavTable[16], 1246080, -343200, 0, "side 1 point 6");
  ExpectVec(plane->NavTable[21], 670982.4f, 1192224, -1900, "side 2 point 1");
}

TEST_F(PlaneObjectTest, NoForceMonitorWithoutAStick) {
  CPlaneObject* plane = MakePlane();
  // The call must cope with having no stick and leave the pointer null.
  plane->AttachForceMonitor();
  EXPECT_EQ(plane->pForceMonitor, nullptr);
}

TEST_F(PlaneObjectTest, AnAircraftWithoutAModelFails) {
  // The world holds no model numbered 77. The constructor still returns a plane, so code that
  // creates one has to look at bFailed before it uses pModel.
  CPlaneObject* plane = MakePlane(77);
  EXPECT_EQ(plane->pModel, nullptr);
  EXPECT_EQ(plane->bFailed, 1);
}

TEST_F(PlaneObjectTest, TheMaskGetsTheStreamedSoundClass) {
  CPlaneObject* plane = MakePlane(kAircraftModel, 0x40002);
  ProcessMsg message{STREAM_DONE_MESSAGE_CLASS, SoundNumber(kFlapsUpSound), 0, 0, nullptr};
  // The message goes to the post office and not to the plane, so GetMsg returns it only if the
  // plane's mask admits this class. The sound travels as a number and is turned back into its id
  // for the comparison.
  postOffice.Post(message);
  EXPECT_EQ(SoundOfNumber(plane->GetMsg().MsgId), kFlapsUpSound);
}

// Counts the deletions of what the plane owns.
int deletedModels = 0, deletedPilots = 0;
// The count rises in a virtual destructor, so a delete through the CFlightModel pointer in the
// plane still reaches it. ComputeForces can be empty because no frame is run.
struct CountedModel : CFlightModel {
  ~CountedModel() override { ++deletedModels; }
  void ComputeForces(CPlaneObject*) override {}
};
struct CountedPilot : CAIPilot {
  ~CountedPilot() override { ++deletedPilots; }
  void Think(CPlaneObject*) override {}
  void LevelOff(CPlaneObject&) override {}
  void ClimbOut(CPlaneObject&) override {}
};

TEST_F(PlaneObjectTest, DestructionFreesWhatThePlaneOwns) {
  CPlaneObject* plane = MakePlane();
  plane->pFlightModel = new CountedModel;
  plane->pAIPilot = new CountedPilot;
  // The count and the array are set together, since NumMovingParts is what tells the length of
  // pMovingParts.
  plane->NumMovingParts = 2;
  plane->pMovingParts = new MovingPart[2];
  // Saved now because the plane's fields cannot be read after the delete.
  CVisualInstance* visual = plane->pVisual;
  delete plane;
  EXPECT_EQ(deletedModels, 1);
  EXPECT_EQ(deletedPilots, 1);
  EXPECT_FALSE(world->MovingList.Find(visual));
  // The destructor itself must take the plane out of the world, as nothing else here removes it.
  EXPECT_TRUE(world->Objects.Empty());
}

}  // namespace
