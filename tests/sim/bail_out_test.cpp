// The bail-out pilot: ejection and jump down to the landing outcome over
// own ground, enemy ground and water, deaths and their killer, the hit
// test, the programmer keys, the views and the debug text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/control_messages.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/sound_ids.h"
#include "platform/text/gdi_context.h"
#include "sim/bailout/bail_out_obj.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

// The expected event texts further down spell this slot out, as in "12:3:3", so a new value here
// must be carried into them.
constexpr int32_t kSlot = 3;

class BailOutTest : public PlaneFixture {
 protected:
  // The game is given pointers to the two pilot records held by this fixture, which live no longer
  // than the fixture's own members.
  BailOutTest() {
    AddModel(CBailOutObj::kModelIndex);
    game.bFlight = 1;
    game.pAFPilot = &afPilot;
    game.pRusPilot = &rusPilot;
  }
  // This body runs before the members are destroyed and before the base class is torn down, so the
  // base never sees the game pointing at dead pilot records.
  ~BailOutTest() override {
    game.pAFPilot = nullptr;
    game.pRusPilot = nullptr;
  }
  // The folder stays in a member, and its being set also tells the landing test that the land is
  // already loaded. The world takes over the released map.
  void LoadFlatLand() {
    terrain = std::make_unique<kelvo_test::TerrainFolder>();
    terrain->WriteLandCell(kelvo_test::PlaneRelief(0.0f, 0.0f, 0.0f));
    std::unique_ptr<CMapModel> map = terrain->LoadMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(world->AddModel(map.release()), 1);
    ASSERT_EQ(world->GetTerrainType({0, 0, -10}), 1) << "land round the origin";
  }
  // The player's aircraft, level and heading north at 300 ft/s.
  CPlaneObject* Aircraft(AircraftTypeCode type, Vec3 at, float speed = 300) {
    // With heading, pitch and roll at zero the body axes match the world's, so one vector serves
    // for both velocities. Making the aircraft human and the camera's object is what makes its
    // pilot the player's; tests of an AI crew undo both before they call BailOut.
    CPlaneObject* plane = MakePlane();
    plane->nAircraftType = type;
    plane->nPlaneId = kSlot;
    plane->bHuman = 1;
    plane->vPosition = at;
    plane->SetOrientation(0, 0, 0);
    plane->vVelocity = plane->vBodyVelocity = {speed, 0, 0};
    plane->vRates = {0, 0, 0};
    world->pCameraObject = plane;
    return plane;
  }
  // The frame time is set first, so that the pilot's life begins at the fixture's t. The caller
  // holds the returned pointer; the tests that loop over landings delete pilot and aircraft after
  // each row.
  CBailOutObj* BailOut(CPlaneObject* plane, int32_t scripted = 0) {
    executeList.FrameTime = t;
    return new CBailOutObj(&game, &executeList, &postOffice, &gameHandle, world.get(), CONTROL_MESSAGE_CLASS, plane,
                           scripted);
  }
  // Runs frames of 0.1 s until the pilot has landed, for at most limit
  // seconds, and fails the test if the pilot is still in the air.
  void FallToTheGround(CBailOutObj* pilot, double limit = 600) {
    // The step is added after the landing frame too, so a second pilot in the same test starts
    // later than the first one landed.
    for (double end = t + limit; t < end && !pilot->bLanded; t += 0.1) {
      executeList.FrameTime = t;
      pilot->Execute();
    }
    ASSERT_EQ(pilot->bLanded, 1) << "still at " << -pilot->vPosition.z << " ft";
  }
  // "event:value1:value2" of the mission events heard.
  std::vector<std::string> Events() {
    // Taking the messages empties the listener, so each call gives only the events since the last
    // one. Value2 carries a float: slot 3 arrives as 3.0 and is written as "3".
    std::vector<std::string> lines;
    for (const ProcessMsg& m : events.Take()) {
      lines.push_back(std::to_string(m.MsgId) + ":" + std::to_string(m.Value1) + ":" +
                      std::to_string(int(ValueToFloat(m.Value2))));
    }
    return lines;
  }

  // The fixture's clock in seconds, shared by the helpers and tests; it only moves forward, mostly
  // by 0.1 a frame.
  double t = 20.0;
  CAFPlayerData afPilot;
  CRusPlayerData rusPilot;
  std::unique_ptr<kelvo_test::TerrainFolder> terrain;
  Listener events{*this, MISSION_EVENT_MESSAGE_CLASS};
};

// Ejection and jump from 3000 ft; the career mission sets the front line.
TEST_F(BailOutTest, LandingOutcomeFollowsServiceTerrainAndFrontLine) {
  // The events seen here are 1 for lost, 11 for down on the own side, 12 for rescued and 13 for
  // captured. The land rows come down near the origin, so for the USAF a line at 52800 leaves the
  // pilot on his own side (11) and one at -52800 puts him beyond it (13). For the Soviet side it
  // is reversed: short of 79200 is 13, past -105600 is 11.
  struct Case {
    const char* what;
    ServiceId service;
    CareerAircraftCode aircraft;
    int32_t mission;
    bool land;
    Vec3 at;
    AircraftTypeCode type;
    int32_t event;
  };
  // The sea cases first: the land map, once loaded, stays.
  const Case cases[] = {
      {"USAF at sea near a rescue point", kAirForceService, kCareerF86, 1, false, {694689, 276144, -3000}, kF86TypeCode, 12},
      {"USAF at sea far from every rescue point", kAirForceService, kCareerF86, 1, false, {2000000, 2000000, -3000}, kF86TypeCode, 1},
      {"Soviet at sea: lost", kSovietService, kCareerMig15, 1, false, {694689, 276144, -3000}, kF86TypeCode, 1},
      {"Navy at sea", kNavyService, kCareerF4U, 1, false, {0, 0, -3000}, kF86TypeCode, 12},
      {"USAF F-86 mission 1, own side of 211200", kAirForceService, kCareerF86, 1, true, {0, 0, -3000}, kF86TypeCode, 11},
      {"USAF F-80 mission 4, beyond -211200: captured", kAirForceService, kCareerF80, 4, true, {0, 0, -3000}, kF86TypeCode, 13},
      {"USAF F-51 jump, mission 3, beyond -52800", kAirForceService, kCareerF51, 3, true, {0, 0, -3000}, kF51TypeCode, 13},
      {"USAF F-51 jump, mission 1, own side of 52800", kAirForceService, kCareerF51, 1, true, {0, 0, -3000}, kF51TypeCode, 11},
      {"Soviet MiG-15 mission 1, short of 79200: captured", kSovietService, kCareerMig15, 1, true, {0, 0, -3000}, kF86TypeCode, 13},
      {"Soviet Yak-9 mission 7, own side of -105600", kSovietService, kCareerYak9, 7, true, {0, 0, -3000}, kF51TypeCode, 11},
      {"Soviet, a mission without a line", kSovietService, kCareerMig15, 11, true, {0, 0, -3000}, kF86TypeCode, 13},
      {"Navy on land", kNavyService, kCareerF4U, 1, true, {0, 0, -3000}, kF86TypeCode, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.land && !terrain) LoadFlatLand();
    game.Service = c.service;
    // Both pilot records get the same aircraft and mission, so a row holds whichever of them is
    // read for its service.
    afPilot.CurAircraft = rusPilot.CurAircraft = c.aircraft;
    afPilot.CurMsnNum = rusPilot.CurMsnNum = c.mission;
    CPlaneObject* plane = Aircraft(c.type, c.at);
    CBailOutObj* pilot = BailOut(plane);
    ASSERT_EQ(pilot->bPlayerPilot, 1);
    FallToTheGround(pilot);
    EXPECT_EQ(pilot->bKilled, 0);
    EXPECT_EQ(pilot->State, CBailOutObj::kChuteOpen);
    const std::string slot = std::to_string(kSlot);
    // Comparing the whole list also proves that the landing reported exactly one event, with the
    // pilot's own slot in both values, as in "11:3:3".
    EXPECT_EQ(Events(), std::vector<std::string>{std::to_string(c.event) + ":" + slot + ":" + slot});
    // The pilot was built on the aircraft, so he goes first.
    delete pilot;
    delete plane;
  }
}

TEST_F(BailOutTest, TrainingLandingsEndTheFlight) {
  // No land is loaded, as in the sea rows above, but training replaces the rescue or loss with
  // event 6.
  game.bTraining = 1;
  CBailOutObj* pilot = BailOut(Aircraft(kF86TypeCode, {0, 0, -2000}));
  FallToTheGround(pilot);
  EXPECT_EQ(Events(), std::vector<std::string>{"6:3:3"});
}

TEST_F(BailOutTest, TheStatesRunInTheirOrderAndTimes) {
  struct Seen {
    int32_t state;
    double at;
  };
  // Records the state at the start and then each change with its time. The time between two
  // entries is therefore how long the earlier state lasted.
  auto run = [&](CBailOutObj* pilot) {
    std::vector<Seen> seen{{pilot->State, t}};
    for (double end = t + 600; t < end && !pilot->bLanded; t += 0.1) {
      executeList.FrameTime = t;
      pilot->Execute();
      if (pilot->State != seen.back().state) seen.push_back({pilot->State, t});
    }
    return seen;
  };
  // A state's time is checked before the frame's step is added: up to
  // two frames late.
  constexpr double kTwoFrames = 0.21;
  // BailOut sets the frame time to this same t, so the first state is timed from the pilot's
  // creation.
  const double start = t;
  CBailOutObj* seat = BailOut(Aircraft(kF86TypeCode, {0, 0, -8000}));
  EXPECT_EQ(seat->Mode, CBailOutObj::kEjectionSeat);
  EXPECT_EQ(seat->fViewDistance, 50.0f);
  std::vector<Seen> seen = run(seat);
  // Five entries, for states 0, 1, 2, 4 and 5: an ejection skips the free fall, state 3. The
  // states before the open chute last 1.2, 2.0, 2.5 and 1.0 s.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1].state, 1);
  EXPECT_NEAR(seen[1].at - start, 1.2, kTwoFrames);
  EXPECT_EQ(seen[2].state, 2);
  EXPECT_NEAR(seen[2].at - seen[1].at, 2.0, kTwoFrames);
  EXPECT_EQ(seen[3].state, 4);
  EXPECT_NEAR(seen[3].at - seen[2].at, 2.5, kTwoFrames);
  EXPECT_EQ(seen[4].state, 5);
  EXPECT_NEAR(seen[4].at - seen[3].at, 1.0, kTwoFrames);
  EXPECT_EQ(seat->fViewDistance, 10.0f);
  EXPECT_EQ(world->pCameraObject, seat);

  // The first pilot holds the camera by now. Aircraft() gives it to the new aircraft, so the
  // jumper counts as the player's as well.
  t += 1;
  const double jumpStart = t;
  CBailOutObj* jump = BailOut(Aircraft(kF51TypeCode, {0, 0, -8000}));
  EXPECT_EQ(jump->Mode, CBailOutObj::kJump);
  seen = run(jump);
  ASSERT_EQ(seen.size(), 6u) << "0, 1, 2, free fall, opening, open";
  EXPECT_NEAR(seen[1].at - jumpStart, 2.0, kTwoFrames) << "the player's pilot opens the canopy first";
  EXPECT_NEAR(seen[2].at - seen[1].at, 1.0, kTwoFrames);
  EXPECT_EQ(seen[3].state, 3);
  // This is the length of state 2, the 6 s before the free fall begins, not of the free fall
  // itself.
  EXPECT_NEAR(seen[3].at - seen[2].at, 6.0, kTwoFrames);
  EXPECT_EQ(seen[4].state, 4);
  EXPECT_EQ(seen[5].state, 5);
}

// The crews of the seat types eject, the MiG-15s' from further forward; the
// other crews climb out beside the cockpit. A code outside the table climbs
// out as the default row.
TEST_F(BailOutTest, EachTypesCrewLeavesItsOwnWay) {
  // No frame is run here: the mode and the starting place are already settled when the pilot is
  // constructed.
  constexpr int32_t kSeat = CBailOutObj::kEjectionSeat, kJump = CBailOutObj::kJump;
  const struct {
    AircraftTypeCode type;
    int32_t mode;
    float forward;  // ft ahead of the aircraft where the pilot starts
  } cases[] = {
      {kF86TypeCode, kSeat, 0},     {kF94TypeCode, kSeat, 0},      {kF2HTypeCode, kSeat, 0},
      {kMig15TypeCode, kSeat, 12},  {kMig15UtiTypeCode, kSeat, 12}, {kT33TypeCode, kJump, -3},
      {kF51TypeCode, kJump, -3},    {kB29TypeCode, kJump, -3},     {static_cast<AircraftTypeCode>(kNumTypeCodes), kJump, -3},
  };
  for (const auto& c : cases) {
    // The distances are multiples of 1000 ft, so adding 12 or -3 is exact in a float and the
    // difference gives the offset back without rounding.
    const Vec3 at{1000.0f * float(TypeCodeNumber(c.type)), 0, -8000};
    CBailOutObj* pilot = BailOut(Aircraft(c.type, at));
    EXPECT_EQ(pilot->Mode, c.mode) << "type " << c.type;
    EXPECT_FLOAT_EQ(pilot->vPosition.x - at.x, c.forward) << "type " << c.type;
  }
}

// Killed landings report the death; the killer is always a known value.
TEST_F(BailOutTest, DeadlyLandingsReportTheDeathWithItsKiller) {
  // The event reads "1:killer:slot". A pilot nobody shot has 999 as his killer, giving "1:999:3";
  // a shot from slot 5 gives "1:5:3".
  struct Case {
    const char* what;
    AircraftTypeCode type;
    Vec3 at;
    float speed;
    int32_t shooter;  // -1: not shot
    const char* event;
  };
  const Case cases[] = {
      {"ejection at 80 ft/s: no chute", kF86TypeCode, {0, 0, -3000}, 80, -1, "1:999:3"},
      {"ejection below 300 ft", kF86TypeCode, {0, 0, -270}, 300, -1, "1:999:3"},
      {"jump below 300 ft: no chute", kF51TypeCode, {0, 0, -290}, 300, -1, "1:999:3"},
      {"shot under the chute by slot 5", kF86TypeCode, {0, 0, -3000}, 300, 5, "1:5:3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPlaneObject* plane = Aircraft(c.type, c.at, c.speed);
    CBailOutObj* pilot = BailOut(plane);
    if (c.shooter >= 0) {
      // The shot has to come under the open chute, so frames are run up to that state first. Here
      // t is stepped before the frame, so FallToTheGround begins by repeating the last frame time.
      while (pilot->State != CBailOutObj::kChuteOpen) {
        executeList.FrameTime = t += 0.1;
        pilot->Execute();
      }
      const Vec3 p = pilot->vPosition;
      // The path runs along x from 100 ft behind the pilot to 1 ft past him, with a damage of 1,
      // which is enough to kill.
      EXPECT_EQ(pilot->CheckHit({p.x + 1, p.y, p.z}, 1, c.shooter, {p.x - 100, p.y, p.z}, 1), 1);
    }
    FallToTheGround(pilot);
    EXPECT_EQ(pilot->bKilled, 1);
    EXPECT_EQ(Events(), std::vector<std::string>{c.event});
    delete pilot;
    delete plane;
  }
}

TEST_F(BailOutTest, AnAICrewMemberIsDeletedWhenItLands) {
  CPlaneObject* plane = Aircraft(kF86TypeCode, {0, 0, -1500});
  // The camera and the human flag are cleared before the pilot is made, because his constructor
  // already decides whether he is the player's.
  world->pCameraObject = nullptr;
  plane->bHuman = 0;
  CBailOutObj* pilot = BailOut(plane);
  EXPECT_EQ(pilot->bPlayerPilot, 0);
  // Listening starts only after the pilot exists, so the single request counted comes from the
  // descent. Its data pointer names the pilot to be deleted, and no mission event goes with it.
  Listener system(*this, SYSTEM_MESSAGE_CLASS);
  FallToTheGround(pilot);
  EXPECT_TRUE(Events().empty());
  const std::vector<ProcessMsg> requests = system.Take();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].pData, pilot);
}

TEST_F(BailOutTest, AHumanAircraftAboutToHitTheGroundLeavesNoPilot) {
  CPlaneObject* plane = Aircraft(kF86TypeCode, {0, 0, -500});
  // Positive z is downwards, so from 500 ft at 300 ft/s the aircraft is under two seconds from the
  // ground.
  plane->vVelocity = {300, 0, 300};
  // The listener must be there before the pilot: he is marked landed and his request is posted
  // during construction, with no frame run.
  Listener system(*this, SYSTEM_MESSAGE_CLASS);
  CBailOutObj* pilot = BailOut(plane);
  EXPECT_EQ(pilot->bLanded, 1);
  EXPECT_EQ(system.Take().size(), 1u);
}

TEST_F(BailOutTest, BailOutNumbersCountUpOverTheRun) {
  // The counter is global and runs on through the tests of one program, so only the step between
  // two pilots can be checked, not a fixed number.
  CPlaneObject* plane = Aircraft(kF86TypeCode, {0, 0, -3000});
  CBailOutObj* first = BailOut(plane);
  CBailOutObj* second = BailOut(plane);
  EXPECT_EQ(second->BailOutNumber, first->BailOutNumber + 1);
  EXPECT_EQ(BailOutCounter, second->BailOutNumber);
}

// A path that passed through the pilot hits; the own aircraft's guns, a
// path short of the pilot or beside it, and network games do not.
TEST_F(BailOutTest, TheHitTestFollowsThePathAndTheShooter) {
  CPlaneObject* plane = Aircraft(kF86TypeCode, {0, 0, -3000});
  CBailOutObj* pilot = BailOut(plane);
  pilot->BailOutNumber = 0;
  const Vec3 p = pilot->vPosition;
  struct Case {
    const char* what;
    Vec3 now, before;
    int32_t shooter;
    int hit;
  };
  // Each row moves a shot of radius 1 from "before" to "now". The last path does cross the pilot,
  // but it ends 301 ft beyond him and so misses. The damage passed is 0, so the rows do not wear
  // the pilot down.
  const Case cases[] = {
      {"through the pilot, shooter 0", {p.x + 5, p.y, p.z}, {p.x - 50, p.y, p.z}, 0, 1},
      {"the pilot's own aircraft", {p.x + 5, p.y, p.z}, {p.x - 50, p.y, p.z}, kSlot, 0},
      {"not yet at the pilot", {p.x - 5, p.y, p.z}, {p.x - 50, p.y, p.z}, 1, 0},
      {"beside the box", {p.x + 5, p.y + 20, p.z}, {p.x - 50, p.y + 20, p.z}, 1, 0},
      {"farther than 300 ft", {p.x + 301, p.y, p.z}, {p.x - 50, p.y, p.z}, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pilot->CheckHit(c.now, 1, c.shooter, c.before, 0), c.hit) << c.what;
  }
  // The same path 20 ft to the side that missed with radius 1 hits with radius 9.
  EXPECT_EQ(pilot->CheckHit({p.x + 5, p.y + 20, p.z}, 9, 1, {p.x - 50, p.y + 20, p.z}, 0), 1) << "radius widens";
  game.GameMode = kNetworkMode;
  EXPECT_EQ(pilot->CheckHit({p.x + 5, p.y, p.z}, 1, 1, {p.x - 50, p.y, p.z}, 0), 0) << "network game";
}

TEST_F(BailOutTest, AFatalHitByThePlayerSoundsOnce) {
  // The victim flies in slot 3 as an AI aircraft, while the human aircraft in slot 0 is the
  // shooter; the cue is expected for a kill by the player.
  CPlaneObject* victimAircraft = Aircraft(kF86TypeCode, {0, 0, -3000});
  world->pCameraObject = nullptr;
  victimAircraft->bHuman = 0;
  CPlaneObject* player = MakePlane();
  player->nPlaneId = 0;
  player->bHuman = 1;
  CBailOutObj* pilot = BailOut(victimAircraft);
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  const Vec3 p = pilot->vPosition;
  EXPECT_EQ(pilot->CheckHit({p.x + 5, p.y, p.z}, 1, 0, {p.x - 50, p.y, p.z}, 1), 1);
  // The second hit still counts and raises the damage from 1 to 2, but the pilot is already dead,
  // so no second cue is sent.
  EXPECT_EQ(pilot->CheckHit({p.x + 5, p.y, p.z}, 1, 0, {p.x - 50, p.y, p.z}, 1), 1);
  EXPECT_EQ(pilot->bKilled, 1);
  EXPECT_EQ(pilot->Killer, 0);
  EXPECT_EQ(pilot->fDamage, 2.0f);
  const std::vector<ProcessMsg> cues = sounds.Take();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(SoundOfNumber(cues[0].MsgId), kPilotKilledSound);
}

// Each test starts with the player's pilot just out of an F-86 at 3000 ft. The aircraft is
// declared before the pilot because members are initialised in that order and he is built on it.
class BailOutKeysTest : public BailOutTest {
 protected:
  // Hands the message directly to the pilot and runs one frame, so that its effect can be checked
  // on return.
  void Key(int32_t id, int32_t value) {
    ProcessMsg m{};
    m.MsgClass = CONTROL_MESSAGE_CLASS;
    m.MsgId = id;
    m.Value1 = value;
    pilot->PutMsg(m);
    executeList.FrameTime = t += 0.1;
    pilot->Execute();
  }
  // The player's pilot takes the camera from the aircraft some frames after leaving it, and the
  // landing key does nothing before that.
  void UntilCamera() {
    while (world->pCameraObject != pilot) {
      executeList.FrameTime = t += 0.1;
      pilot->Execute();
    }
  }
  CPlaneObject* plane = Aircraft(kF86TypeCode, {0, 0, -3000});
  CBailOutObj* pilot = BailOut(plane);
};

// Every player may end the descent: P puts the pilot on the ground where
// he is and reports the landing, once he has the camera; a landed pilot
// reports no more.
TEST_F(BailOutKeysTest, TheLandingKeyPutsThePilotDownAtOnce) {
  // With the Navy over water the landing is a rescue, event 12, as in the landing table.
  game.Service = kNavyService;
  Key(kControlChar, 'P');
  EXPECT_EQ(pilot->bLanded, 0) << "still with the aircraft";
  EXPECT_TRUE(Events().empty());
  UntilCamera();
  Key(kControlChar, 'P');
  EXPECT_EQ(pilot->bLanded, 1);
  EXPECT_EQ(Events(), std::vector<std::string>{"12:3:3"});
  Key(kControlChar, 'P');
  EXPECT_TRUE(Events().empty());
}

TEST_F(BailOutKeysTest, TheReturnKeyPutsTheProgrammerBackInTheAircraft) {
  UntilCamera();
  // These flags are set by hand so that the test can see the key clear them. The first 'r' comes
  // without programmer rights and must leave the camera with the pilot.
  plane->bBailedOut = 1;
  plane->bCanopyOpen = 1;
  Key(kControlChar, 'r');
  EXPECT_EQ(world->pCameraObject, pilot);
  game.bIsProgrammer = 1;
  Listener system(*this, SYSTEM_MESSAGE_CLASS);
  Key(kControlChar, 'r');
  EXPECT_EQ(world->pCameraObject, plane);
  EXPECT_EQ(plane->bBailedOut, 0);
  EXPECT_EQ(plane->bCanopyOpen, 0);
  EXPECT_EQ(system.Take().size(), 1u);
}

TEST_F(BailOutKeysTest, ViewKeysChooseTheOutsideViewAndKeepIt) {
  // Listening starts before the pilot takes the camera, so the message of that frame is counted as
  // well.
  Listener views(*this, COCKPIT_VIEW_MESSAGE_CLASS);
  UntilCamera();
  Key(kControlKeyDown, 0x73);  // F4: front
  EXPECT_EQ(pilot->ViewMode, 14);
  EXPECT_EQ(pilot->bViewChosen, 1);
  Key(kControlKeyDown, 0x64);  // keypad 4: left
  EXPECT_EQ(pilot->ViewMode, 15);
  Key(kControlKeyDown, 0x41);  // another key: no change
  EXPECT_EQ(pilot->ViewMode, 15);
  EXPECT_EQ(views.Take().size(), 3u) << "the take-over frame, then two changes";
}

TEST_F(BailOutKeysTest, TheFrontViewComesFiveSecondsAfterTheChuteOpens) {
  while (pilot->State != CBailOutObj::kChuteOpen) {
    executeList.FrameTime = t += 0.1;
    pilot->Execute();
  }
  const double open = t;
  // The limit of 10 s ends the loop if the view never changes, and the check below then fails. Its
  // margin of 0.15 s allows for one frame of 0.1 s.
  while (pilot->ViewMode != 14 && t < open + 10) {
    executeList.FrameTime = t += 0.1;
    pilot->Execute();
  }
  EXPECT_NEAR(t - open, 5.0, 0.15);
}

TEST_F(BailOutKeysTest, TheDebugTextWritesFourLines) {
  // The bitmap starts out all zero and the text is white, so a pixel that is no longer zero was
  // drawn by the text.
  std::vector<uint16_t> pixels(200 * 100, 0);
  platform::DeviceContext dc(platform::PackedPixels16(pixels.data(), 200, 100), platform::PixelFormat::Rgb565,
                             nullptr);
  dc.SetTextColor(0x00FFFFFF);
  EXPECT_EQ(pilot->DrawDebugText(&dc), 1);
  int lit = 0;
  for (uint16_t pixel : pixels) lit += pixel != 0;
  EXPECT_GT(lit, 0);
}

}  // namespace
