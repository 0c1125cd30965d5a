// The guns: the human pilot's trigger, the AI pilots' fixed and turret guns,
// their cadence, the rounds they make, the ammunition they use, the cockpit
// counters and the gun-fire packet of a network game.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/net_transport.h"
#include "core/sound_ids.h"
#include "core/aircraft_type_table.h"
#include "sim/plane/gun_fire_packet.h"
#include "sim/plane/plane_frame.h"
#include "tests/sim/ordnance_fixture.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::Listener;
using kelvo_test::OrdnanceFixture;

// Copies the bytes of each packet, because the sender's buffer need only last for the call. It
// reports success and ignores both ids, so a test sees exactly what was handed over.
struct RecordingTransport : CNetTransport {
  bool Send(int32_t, int32_t, const uint8_t* data, size_t size) override {
    packets.emplace_back(data, data + size);
    return true;
  }
  std::vector<std::vector<uint8_t>> packets;
};

class GunsTest : public OrdnanceFixture {
 protected:
  // Tests start from a human plane with id 2, flying north at 400 ft/s with 1000 rounds, three to
  // a shot. It is also the camera object, without which its gun sounds and flash would not appear.
  GunsTest() {
    plane = MakePlane();
    plane->nPlaneId = 2;
    plane->bHuman = 1;
    plane->vPosition = {1000, 2000, -5000};
    plane->vVelocity = {400, 0, 0};
    plane->nAmmo = 1000;
    plane->RoundsPerShot = 3;
    world->pCameraObject = plane;
  }

  // Fits one gun per entry of types, alternating left and right of the nose. The turrets argument
  // holds gun indices, not gun types. Turret flags of the fitted guns are cleared first, so
  // calling it again does not keep an earlier turret setting on them.
  void Arm(std::vector<int32_t> types, std::vector<int32_t> turrets = {}) {
    plane->NumGuns = int32_t(types.size());
    for (size_t g = 0; g < types.size(); ++g) {
      plane->GunType[g] = types[g];
      plane->vGunPos[g] = {5, g % 2 ? 3.0f : -3.0f, 0};
      plane->vGunDir[g] = {1, 0, 0};
      plane->fMuzzleSpeed[g] = 2500;
      plane->bTurretGun[g] = 0;
    }
    for (int32_t g : turrets) plane->bTurretGun[g] = 1;
  }

  // Walks the world's object list from its head; the pointers still belong to the world. Tests
  // that read back() as the newest round depend on new objects joining at the tail. The kind check
  // is what makes the downcast valid.
  std::vector<COrdnanceObj*> Rounds() const {
    std::vector<COrdnanceObj*> rounds;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind == kKindOrdnance) rounds.push_back(static_cast<COrdnanceObj*>(node->pItem));
    }
    return rounds;
  }

  // Holds the trigger for `seconds` in frames of `step`; the times and guns
  // of the shots.
  struct Shot {
    double t;
    int32_t gun;
  };
  // A shot is a frame in which the number of rounds grew, and its gun is GunIndex as it stands
  // after the call. The clock starts again at step on each call, so a test that calls this twice
  // must first set the last fire time back to zero, or the old time would lie ahead of the new
  // clock.
  std::vector<Shot> HoldTrigger(double seconds, double step = 0.01) {
    std::vector<Shot> shots;
    // The small slack keeps the last frame in when the summed steps land just above the requested
    // time.
    for (double t = step; t <= seconds + 1e-9; t += step) {
      executeList.FrameTime = t;
      const size_t before = Rounds().size();
      plane->FireGuns(&game, 1);
      if (Rounds().size() > before) shots.push_back({t, plane->GunIndex});
    }
    return shots;
  }

  CPlaneObject* plane = nullptr;
};

// A plane put back at its start (a network game's reset) is refilled with
// its type's rounds: the aircraft a player flies carry a load that lasts a
// fight, ships and the trainers carry none.
TEST_F(GunsTest, ResetToStartRefillsTheRoundsOfTheType) {
  for (AircraftTypeCode type : kTypeCodes) {
    const AircraftType& row = AircraftTypeEntry(type);
    plane->nAircraftType = type;
    // A leftover load that the reset must overwrite, not keep or add to.
    plane->nAmmo = 3;
    ResetToStart(*plane, 0);
    EXPECT_EQ(plane->nAmmo, row.Ammo) << row.Name;
    // The comparison above only shows that the reset follows the table. These bounds check the
    // table's own numbers.
    if (row.Personal == kPersonalAircraft) {
      EXPECT_GE(plane->nAmmo, 200) << row.Name;
      EXPECT_LE(plane->nAmmo, 2000) << row.Name;
    }
    if (row.Kind == kShipType || row.Canopy == kFixedCanopy) {
      EXPECT_EQ(plane->nAmmo, 0) << row.Name;
    }
  }
}

// The shot counts follow from the 0.01 s frames. A gap of 0.125 s is first reached after 13
// frames, so shots fall at 0.13, 0.26 and on to 0.91, which makes seven. A gap of 0.167 s takes 17
// frames, so the fifth shot falls at 0.85 and a sixth would need 1.02.
TEST_F(GunsTest, EachGunTypeFiresAtItsCadenceCyclingThroughTheGuns) {
  const struct {
    const char* what;
    std::vector<int32_t> types;
    size_t shotsInOneSecond;
    double gap;  // s between two shots, at least
    // The index moves on before the shot, so with two guns and a start at 0 the first to fire is
    // gun 1. A single gun wraps back to itself.
    std::vector<int32_t> guns;
  } cases[] = {
      {"one machine gun", {0}, 7, 0.125, {0, 0, 0}},
      {"one cannon", {115}, 5, 0.167, {0, 0, 0}},
      {"two machine guns share one cadence", {0, 0}, 7, 0.125, {1, 0, 1}},
      {"a gun of another type never fires", {3}, 0, 0, {}},
  };
  for (const auto& c : cases) {
    // HoldTrigger starts its clock again for each case, so both cadence times must go back with
    // it.
    plane->fLastFireTime = plane->fLastCannonTime = 0;
    plane->GunIndex = 0;
    Arm(c.types);
    const std::vector<Shot> shots = HoldTrigger(1.0);
    EXPECT_EQ(shots.size(), c.shotsInOneSecond) << c.what;
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i].t - shots[i - 1].t, c.gap) << c.what;
    for (size_t i = 0; i < c.guns.size() && i < shots.size(); ++i) EXPECT_EQ(shots[i].gun, c.guns[i]) << c.what;
  }
}

TEST_F(GunsTest, AMachineGunAndACannonKeepTheirOwnCadences) {
  Arm({0, 115});
  const std::vector<Shot> shots = HoldTrigger(1.0);
  std::vector<double> cannon, machineGun;
  // Arm put the type 115 gun at index 1, so the gun index is enough to sort the shots into the two
  // cadences.
  for (const Shot& s : shots) (s.gun == 1 ? cannon : machineGun).push_back(s.t);
  ASSERT_FALSE(cannon.empty());
  ASSERT_FALSE(machineGun.empty());
  for (size_t i = 1; i < cannon.size(); ++i) EXPECT_GT(cannon[i] - cannon[i - 1], 0.167 - 1e-6);
  for (size_t i = 1; i < machineGun.size(); ++i) EXPECT_GT(machineGun[i] - machineGun[i - 1], 0.125 - 1e-6);
  std::vector<int32_t> kinds;
  for (const COrdnanceObj* round : Rounds()) kinds.push_back(round->Kind);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), kOrdnanceShell), kinds.end());
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), kOrdnanceBullet), kinds.end());
}

TEST_F(GunsTest, ARoundLeavesTheGunAlongItsDirectionWithTheAircraftsVelocity) {
  Arm({0});
  // With the nose east, the gun's place in the body, 10 ahead, 4 right and 1 down, turns into 4
  // south, 10 east and 1 down in the world.
  plane->SetOrientation(0, 0, 1.5707963f);  // nose east
  plane->vGunPos[0] = {10, 4, 1};
  executeList.FrameTime = 1.0;
  plane->FireGuns(&game, 1);
  ASSERT_EQ(Rounds().size(), 1u);
  const COrdnanceObj& round = *Rounds()[0];
  EXPECT_EQ(round.Kind, kOrdnanceBullet);
  EXPECT_EQ(round.Owner, 2);
  // Body x east, body y south, body z down.
  EXPECT_NEAR(round.vPosition.x, 1000 - 4, 1e-3);
  EXPECT_NEAR(round.vPosition.y, 2000 + 10, 1e-3);
  EXPECT_NEAR(round.vPosition.z, -5000 + 1, 1e-3);
  // The plane still moves north at 400 while the gun points east, so the two parts of the velocity
  // stay apart: x comes from the aircraft and y from the muzzle speed.
  EXPECT_NEAR(round.vFlightVel.x, 400, 1e-2);
  EXPECT_NEAR(round.vFlightVel.y, 2500, 1e-2);
  // Row 0 of the matrix is the round's forward axis and row 1 its right axis, which here point
  // east and south.
  EXPECT_NEAR(round.mOrient[0][1], 1, 1e-6) << "the round points along its gun";
  EXPECT_NEAR(round.mOrient[1][0], -1, 1e-6);
  EXPECT_EQ(game.NumLiveRounds, 1);
}

TEST_F(GunsTest, AmmunitionRunsDownByRoundsPerShotAndStopsTheGuns) {
  Arm({0});
  plane->nAmmo = 7;
  plane->RoundsPerShot = 3;
  // A shot needs only some ammunition left, not a full three rounds: the last one fires with 1
  // left and the count stops at 0. Two seconds would give time for 15 shots, so it is the
  // ammunition that ends the burst.
  EXPECT_EQ(HoldTrigger(2.0).size(), 3u) << "7, 4, 1, then empty";
  EXPECT_EQ(plane->nAmmo, 0) << "never below 0";

  plane->nAmmo = 5;
  plane->RoundsPerShot = 0;
  plane->fLastFireTime = 0;
  // Seven is the full count the cadence allows in one second, so the guns were not held back.
  EXPECT_EQ(HoldTrigger(1.0).size(), 7u);
  EXPECT_EQ(plane->nAmmo, 5) << "no rounds per shot: the ammunition lasts";

  plane->RoundsPerShot = 1;
  plane->fLastFireTime = 0;
  game.bUnlimitedAmmo = 1;
  HoldTrigger(1.0);
  EXPECT_EQ(plane->nAmmo, 5) << "unlimited ammunition is not counted";
}

// The cockpit counter of the player's F-86 after a second's burst: a career
// counts every round; custom combat counts them only when its page leaves
// the player's ammunition limited (the page starts with it unlimited).
TEST_F(GunsTest, TheCounterCountsDownInACareerAndInCustomCombatWhenItsAmmunitionIsLimited) {
  const struct {
    const char* what;
    GameModeId gameMode;
    int32_t playerAmmoLimited;
    bool counts;
  } cases[] = {
      {"career", kCareerMode, 0, true},
      {"custom combat, unlimited ammunition", kCustomCombatMode, 0, false},
      {"custom combat, limited ammunition", kCustomCombatMode, 1, true},
  };
  Arm({0});
  plane->nPlaneId = 0;
  plane->RoundsPerShot = 1;
  game.CCombatSettings[CGame::kPlayerPos] = 1;
  for (const auto& c : cases) {
    game.GameMode = c.gameMode;
    game.CCombatSettings[CGame::kPlayerLimited + CPlaneObject::kLimitAmmo] = c.playerAmmoLimited;
    // Seven shots take 1602 to 1595, so the hundreds, tens and units digits all have to change.
    plane->nAmmo = 1602;
    plane->fLastFireTime = 0;
    executeList.FrameTime = 0;
    const size_t shots = HoldTrigger(1.0).size();
    // Without a real burst, the cases that count and those that do not would show the same number.
    ASSERT_GT(shots, 5u) << c.what;
    // The digits are stored units first, so index 3 holds the thousands.
    const int32_t shown = plane->AmmoDigits[3] * 1000 + plane->AmmoDigits[2] * 100 + plane->AmmoDigits[1] * 10 +
                          plane->AmmoDigits[0];
    EXPECT_EQ(shown, c.counts ? 1602 - int32_t(shots) : 1602) << c.what;
  }
}

TEST_F(GunsTest, TimeAccelerationAndAReleasedTriggerFireNothing) {
  Arm({0});
  plane->bTimeAccel = 1;
  EXPECT_TRUE(HoldTrigger(0.5).empty());
  plane->bTimeAccel = 0;
  // Time acceleration is off again here, so only the released trigger keeps the guns quiet.
  executeList.FrameTime = 1;
  plane->FireGuns(&game, 0);
  EXPECT_TRUE(Rounds().empty());
}

TEST_F(GunsTest, GunSoundsFlashAndAmmunitionDigitsFollowTheTrigger) {
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  Arm({0, 115});
  plane->nAmmo = 1234;
  plane->RoundsPerShot = 0;
  std::vector<int32_t> flash;
  // Frames of 0.2 s are longer than both cadences, so each one fires. The guns take turns starting
  // with index 1, which gives cannon, machine gun, cannon, machine gun.
  for (int frame = 1; frame <= 4; ++frame) {
    executeList.FrameTime = 0.2 * frame;
    plane->FireGuns(&game, 1);
    flash.push_back(plane->GunFlashFrames[0]);
  }
  EXPECT_EQ(flash, (std::vector<int32_t>{1, 2, 1, 2})) << "the flash alternates while firing";
  EXPECT_EQ(sounds.Ids(),
            (std::vector<std::string>{
                ClassId(SOUND_CUE_MESSAGE_CLASS, kCannonSound), ClassId(SOUND_CUE_MESSAGE_CLASS, kMachineGunSound),
                ClassId(SOUND_CUE_MESSAGE_CLASS, kCannonSound), ClassId(SOUND_CUE_MESSAGE_CLASS, kMachineGunSound)}));
  EXPECT_EQ(plane->bGunSound, 1);
  executeList.FrameTime = 1.0;
  plane->FireGuns(&game, 0);
  // Reading the ids also empties the listener, so this list holds only what was posted since the
  // last read.
  EXPECT_EQ(sounds.Ids(), (std::vector<std::string>{ClassId(SOUND_CUE_MESSAGE_CLASS, kGunsOffSound)})) << "guns off";
  EXPECT_EQ(plane->bGunSound, 0);
  EXPECT_EQ(plane->GunFlashFrames[0], 3) << "the flash runs out";
  plane->FireGuns(&game, 0);
  EXPECT_EQ(plane->GunFlashFrames[0], 0);
  EXPECT_EQ(sounds.Ids(), std::vector<std::string>{}) << "guns-off plays once";
  EXPECT_EQ(std::vector<int32_t>(plane->AmmoDigits, plane->AmmoDigits + 4), (std::vector<int32_t>{4, 3, 2, 1}));

  // The trigger is held again and the time has moved on, so the missing camera is what silences
  // the plane.
  world->pCameraObject = nullptr;
  executeList.FrameTime = 2.0;
  plane->FireGuns(&game, 1);
  EXPECT_EQ(sounds.Ids(), std::vector<std::string>{}) << "only the camera plane is heard";
  EXPECT_EQ(plane->GunFlashFrames[0], 0);
}

// Each call moves the index on by one gun. Frame 1 fires the cannon at index 1, frame 2 lands on
// the turret gun at index 2 and makes no round, and frame 3 wraps to the machine gun at index 0.
// Three frames therefore give two kinds.
TEST_F(GunsTest, AIFixedGunsFireLargeRoundsAndPassTurretGuns) {
  Arm({0, 115, 0}, {2});
  plane->bHuman = 0;
  std::vector<int32_t> kinds, guns;
  for (int frame = 1; frame <= 3; ++frame) {
    executeList.FrameTime = 0.2 * frame;
    const size_t before = Rounds().size();
    plane->AIFireGuns();
    guns.push_back(plane->GunIndex);
    if (Rounds().size() > before) kinds.push_back(Rounds().back()->Kind);
  }
  EXPECT_EQ(guns, (std::vector<int32_t>{1, 2, 0})) << "the index moves on past the turret gun";
  EXPECT_EQ(kinds, (std::vector<int32_t>{kOrdnanceAIShell, kOrdnanceAIBullet}));
  EXPECT_EQ(Rounds()[0]->pVisual->scale[0], 5.0f) << "AI rounds are drawn five times larger";
}

// After the ready row, each row breaks one condition, for the fixed and the turret path alike. The
// first two rows mark the limit: 49 live rounds still allow a shot and 50 do not.
TEST_F(GunsTest, AIGunsHoldFireWhenDamagedEmptyOrTheSkyIsFullOfRounds) {
  plane->bHuman = 0;
  CPlaneObject* target = MakePlane();
  // Straight ahead, where Arm points the guns, so the turret bears on the target and its aim
  // cannot be what stops it.
  target->vPosition = {plane->vPosition.x + 1000, plane->vPosition.y, plane->vPosition.z};
  target->vVelocity = {0, 0, 0};
  const struct {
    const char* what;
    float damage;
    int32_t ammo;
    int32_t liveRounds;
    bool fires;
  } cases[] = {
      {"ready", 0, 10, 49, true},
      {"50 rounds alive", 0, 10, 50, false},
      {"destroyed", 20, 10, 0, false},
      {"no ammunition", 0, 0, 0, false},
  };
  double t = 0;
  for (const auto& c : cases) {
    for (bool turret : {false, true}) {
      turret ? Arm({0}, {0}) : Arm({0});
      plane->fTurretCone[0] = 0.5f;
      plane->fDamage = c.damage;
      plane->nAmmo = c.ammo;
      game.NumLiveRounds = c.liveRounds;
      // A full second between attempts rules out the cadence as the reason for holding fire.
      t += 1.0;
      executeList.FrameTime = t;
      turret ? plane->AIAimedFire(target) : plane->AIFireGuns();
      // The live count is set by hand and no such rounds exist in the world, so a shot shows as
      // growth of the counter.
      EXPECT_EQ(game.NumLiveRounds > c.liveRounds, c.fires) << c.what << (turret ? " (turret)" : " (fixed)");
    }
  }
}

// Gun 0 looks right and gun 1 looks back. A target ahead is 90 degrees off the first and 180 off
// the second, outside both cones.
TEST_F(GunsTest, TurretGunsFireAtATargetInsideTheirConeLeadingAndAboveIt) {
  Arm({0, 115}, {0, 1});
  plane->bHuman = 0;
  plane->vGunDir[0] = {0, 1, 0};  // right
  plane->vGunDir[1] = {-1, 0, 0};  // tail
  plane->fTurretCone[0] = plane->fTurretCone[1] = 0.8f;
  CPlaneObject* target = MakePlane();
  target->vVelocity = {0, 0, 0};
  const struct {
    const char* what;
    Vec3 offset;
    int32_t kind;  // -1 none
  } cases[] = {
      {"to the right", {0, 1000, 0}, kOrdnanceAIBullet},
      {"behind", {-1000, 0, 0}, kOrdnanceAIShell},
      {"ahead: no gun bears", {1000, 0, 0}, -1},
  };
  double t = 0;
  for (const auto& c : cases) {
    target->vPosition = {plane->vPosition.x + c.offset.x, plane->vPosition.y + c.offset.y,
                         plane->vPosition.z + c.offset.z};
    // From -1 the search begins at gun 0. For the target behind, one call must pass gun 0 and go
    // on to gun 1.
    plane->GunIndex = -1;
    t += 1;
    executeList.FrameTime = t;
    const size_t before = Rounds().size();
    plane->AIAimedFire(target);
    if (c.kind < 0) {
      EXPECT_EQ(Rounds().size(), before) << c.what;
      continue;
    }
    // Rounds of earlier rows are still in the world, so the count is compared with the one before
    // the call.
    ASSERT_EQ(Rounds().size(), before + 1) << c.what;
    const COrdnanceObj& round = *Rounds().back();
    EXPECT_EQ(round.Kind, c.kind) << c.what;
    // The aim rises by 5 % of the distance.
    const float length = std::sqrt(1000.0f * 1000.0f + 50.0f * 50.0f);
    EXPECT_NEAR(round.mOrient[0][2], -50.0f / length, 1e-4) << c.what;
  }

  // A target flying across is led by 0.1 s of its flight.
  target->vPosition = {plane->vPosition.x, plane->vPosition.y + 1000, plane->vPosition.z};
  target->vVelocity = {1000, 0, 0};
  executeList.FrameTime = t + 1;
  plane->GunIndex = -1;
  plane->AIAimedFire(target);
  ASSERT_FALSE(Rounds().empty());
  // The lead is 1000 ft/s times 0.1 s, or 100 ft across at 1000 ft, which gives an x of about
  // 0.099. Had no shot been made, the last round would be the one fired backward, with an x near
  // -1, and the check would fail.
  EXPECT_GT(Rounds().back()->mOrient[0][0], 0.09f) << "aimed 100 ft ahead of it";
}

TEST_F(GunsTest, ANetworkGameSendsEachHumanRoundAsAGunFirePacket) {
  RecordingTransport transport;
  game.Session.pDirectPlay = &transport;
  game.Session.OwnPlayerId = 0x1234;
  game.NetValues[5] = 1;
  game.NetClock.Clock = 77.5f;
  Arm({115});
  executeList.FrameTime = 1;
  plane->FireGuns(&game, 1);
  // The transport is a local of this test, so the session lets go of it before an assertion can
  // return early.
  game.Session.pDirectPlay = nullptr;
  ASSERT_EQ(transport.packets.size(), 1u);
  const std::vector<uint8_t>& bytes = transport.packets[0];
  ASSERT_EQ(bytes.size(), 64u);
  // The reader is given the same player id the session sent under.
  const auto packet = ReadGunFirePacket(bytes.data(), bytes.size(), 0x1234);
  ASSERT_TRUE(packet.has_value());
  const COrdnanceObj& round = *Rounds()[0];
  EXPECT_EQ(packet->Shooter, 2);
  EXPECT_EQ(packet->GunType, 115);
  // X and Y travel as doubles and Z as a float. Widening a float loses nothing, so exact equality
  // holds.
  EXPECT_EQ(packet->X, double(round.vPosition.x));
  EXPECT_EQ(packet->Y, double(round.vPosition.y));
  EXPECT_EQ(packet->Z, round.vPosition.z);
  EXPECT_EQ(packet->Velocity.y, round.vFlightVel.y);
  EXPECT_EQ(packet->Clock, 77.5f);
}

}  // namespace
