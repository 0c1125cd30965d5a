// Touching down: landing, belly landing, ditching and crashing over land, a
// runway, water and the carrier deck, as a table of touch-downs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/control_messages.h"
#include "core/flight_event_messages.h"
#include "core/mission_events.h"
#include "core/pilots/rus_player_data.h"
#include "core/sound_ids.h"
#include "core/stop_streams_messages.h"
#include "core/units.h"
#include "platform/input/window_messages.h"
#include "render/model/visual_instance.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::HoverModel;
using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

// Puts an aircraft at a chosen place, height and speed, runs a frame or a few, and reads the
// outcome from its flags and the messages it posted. Touch does this for one table row with an
// aircraft that is not the player's, while HumanIntoTheGround prepares the player's aircraft for a
// certain crash and leaves the frames to the test. A Listener has to exist before the frame whose
// messages it should collect. Times are set by hand through FrameTime and fLastFrameTime, so a
// wait of seconds costs a few calls.
constexpr float kH = 1.0f / 60.0f;

// Runway of landing zone 3 (side 0); land and water of the test cell.
const Vec3 kRunway{16762, -36085, 0};
const Vec3 kLand{3000, 5 * kFeetPerMile, 0};
const Vec3 kWater{3000, -15 * kFeetPerMile, 0};

// One row: the state before the frame and what the frame must lead to. Height may be negative for
// an aircraft already below the surface. The messages are compared as a whole list, so their order
// counts and an extra one fails the row.
struct TouchDown {
  const char* what;
  Vec3 place;
  float height;      // ft above the ground (flat at sea level)
  float speed;       // ft/s forward
  float sink;        // ft/s down
  float gear;
  int canopy;
  int bombs;
  AircraftTypeCode type;
  bool crash;
  std::vector<std::string> messages;  // mission events (512) and slide sounds (4)
};

class GroundRulesTest : public PlaneFixture {
 protected:
  // Prepares what the ground rules ask about: whose territory a place is, through the service,
  // aircraft and mission of the pilot, and whether it is land or water, through the map. Without
  // friendly ground the rescue events of the table could not be expected.
  GroundRulesTest() {
    game.bFlight = 1;
    game.Service = kSovietService;
    pilot.CurAircraft = kCareerYak9;  // a Yak-9 in mission 3: friendly north of 52800 ft, 50 miles back
    pilot.CurMsnNum = 3;
    game.pRusPilot = &pilot;
    // The relief is flat at sea level, with the border between land and water at y = -10 miles.
    // kLand at +5 miles and kWater at -15 miles lie clear of it on either side.
    land.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0, -10 * kFeetPerMile));
    std::unique_ptr<CMapModel> map = land.LoadMap();
    EXPECT_NE(map, nullptr);
    // release gives up the pointer's ownership, so the map is not deleted when this constructor
    // ends and the world can go on using it.
    world->AddModel(map.release());
  }

  // One frame of an aircraft touching down; the events and slide sounds it
  // posted.
  std::vector<std::string> Touch(const TouchDown& c, CPlaneObject*& plane) {
    // A new aircraft is made for each call and handed back through the reference, so a test can
    // look at it after the frame and nothing carries over from the row before.
    plane = MakePlane();
    plane->pFlightModel = new HoverModel;
    plane->bLocal = 1;
    plane->nPlaneId = 2;
    plane->bAirborne = 1;
    plane->bOnGround = 0;
    plane->fAutopilot = 0;
    // z grows downward, so the height changes its sign; the sink rate in the velocity below keeps
    // its own.
    MoveTo(*plane, c.place.x, c.place.y, -c.height);
    plane->SetOrientation(0, 0, 0);
    plane->vVelocity = plane->vBodyVelocity = {c.speed, 0, c.sink};
    // The speed is a field of its own beside the velocity and is set to match it, since the rules
    // tell an aircraft at rest from a rolling or sliding one.
    plane->fSpeed = Vec3Length(plane->vVelocity);
    plane->fGear = c.gear;
    plane->bCanopyOpen = c.canopy;
    plane->nBombs = c.bombs;
    plane->nAircraftType = c.type;
    plane->bPilotAboard = pilotAboard;
    // Created after the aircraft is set up, so that it hears just the frame. The mask joins two
    // message classes, and the loop below drops the sounds that are no slide.
    Listener heard(*this, MISSION_EVENT_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS);
    executeList.FrameTime = 10;
    // The last frame lies one sixtieth of a second back, which makes this frame a single short
    // step: at 150 ft/s the aircraft moves 2.5 ft and stays where the row put it.
    plane->fLastFrameTime = 10 - kH;
    // EXPECT and not ASSERT, because a fatal assertion can return only from a function without a
    // result.
    EXPECT_EQ(plane->Execute(), 1);
    std::vector<std::string> messages;
    for (const ProcessMsg& m : heard.Take()) {
      const SoundId sound = SoundOfNumber(m.MsgId);
      // The slide sounds are recognised as a range of ids, so the water sound has to lie between
      // the land sound and the last one.
      const bool slide = sound >= kBellySlideLandSound && sound <= kBellySlideOverSound;
      if (m.MsgClass == int32_t(MISSION_EVENT_MESSAGE_CLASS) ||
          (m.MsgClass == int32_t(SOUND_CUE_MESSAGE_CLASS) && slide)) {
        messages.push_back(ClassId(uint32_t(m.MsgClass), m.MsgId));
      }
    }
    return messages;
  }

  // The player's aircraft 10 ft into the land (or the sea), gear down: it
  // crashes in its next frame.
  CPlaneObject* HumanIntoTheGround(const Vec3& place = kLand) {
    // Down is positive z, so 10 puts the aircraft 10 ft under the surface. With the gear down off
    // a runway it crashes in the first frame, whatever the canopy. No frame is run here, so a test
    // can still change the aircraft, its speed or the game mode.
    CPlaneObject* plane = MakePlane();
    plane->bHuman = 1;
    plane->pFlightModel = new HoverModel;
    plane->bLocal = 1;
    plane->bAirborne = 1;
    plane->bOnGround = 0;
    MoveTo(*plane, place.x, place.y, 10);
    plane->vVelocity = plane->vBodyVelocity = {150, 0, 5};
    plane->fGear = 1;
    return plane;
  }
  // Walks the world's object list and stops at the first object of the kind. The tests use it to
  // see that an explosion or smoke was really added.
  bool WorldHolds(int32_t kind) const {
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind == kind) return true;
    }
    return false;
  }

  kelvo_test::TerrainFolder land;
  CRusPlayerData pilot;
  // Touch copies this into each aircraft it makes. A test sets it to 0 before the call for an
  // aircraft whose pilot has bailed out.
  int32_t pilotAboard = 1;
};

TEST_F(GroundRulesTest, TouchDownsLandSlideDitchOrCrash) {
  // Neighbouring rows differ in few values, so each shows what one rule decides. Sinking at 2 ft/s
  // the gear holds and at 35 it does not; a belly slide survives 5 ft/s and not 45. An aircraft at
  // 5 ft/s counts as at rest and posts its end, while at 120 or 150 it is still moving. Below the
  // surface, exactly 5 ft leads to neither a crash nor a message, though 4.9 and 5.2 ft both
  // crash.
  const TouchDown cases[] = {
      {"gear down at rest on the runway",
       kRunway,
       1,
       5,
       0,
       1,
       0,
       0,
       kF86TypeCode,
       false,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventLanded)}},
      {"gear down rolling on the runway", kRunway, 1, 120, 2, 1, 0, 0, kF86TypeCode, false, {}},
      {"gear down sinking 35 ft/s onto the runway",
       kRunway,
       1,
       200,
       35,
       1,
       0,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"gear down on open land",
       kLand,
       1,
       150,
       5,
       1,
       0,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"belly slide on land, canopy open",
       kLand,
       1,
       150,
       5,
       0,
       1,
       0,
       kF86TypeCode,
       false,
       {ClassId(SOUND_CUE_MESSAGE_CLASS, kBellySlideLandSound)}},
      {"belly landing at rest on land",
       kLand,
       1,
       5,
       0,
       0,
       1,
       0,
       kF86TypeCode,
       false,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventRescuedLand), ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventPutDown)}},
      {"belly contact with the canopy closed",
       kLand,
       1,
       150,
       5,
       0,
       0,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"belly contact with bombs aboard",
       kLand,
       1,
       150,
       5,
       0,
       1,
       2,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"belly contact sinking 45 ft/s",
       kLand,
       1,
       150,
       45,
       0,
       1,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"ditching, sliding",
       kWater,
       1,
       150,
       5,
       0,
       1,
       0,
       kF86TypeCode,
       false,
       {ClassId(SOUND_CUE_MESSAGE_CLASS, kBellySlideWaterSound)}},
      {"ditched at rest",
       kWater,
       1,
       5,
       0,
       0,
       1,
       0,
       kF86TypeCode,
       false,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventRescuedWater), ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventPutDown)}},
      {"gear down into the water",
       kWater,
       1,
       150,
       5,
       1,
       0,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"an F-51 never ditches",
       kWater,
       1,
       150,
       5,
       0,
       1,
       0,
       kF51TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"a Yak-9 never ditches",
       kWater,
       1,
       150,
       5,
       0,
       1,
       0,
       kYak9TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"exactly 5 ft into the ground", kLand, -5.0f, 150, 5, 0, 0, 0, kF86TypeCode, false, {}},
      {"4.9 ft into the ground, canopy closed",
       kLand,
       -4.9f,
       150,
       5,
       0,
       0,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"5.2 ft into the ground",
       kLand,
       -5.2f,
       150,
       5,
       0,
       0,
       0,
       kF86TypeCode,
       true,
       {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)}},
      {"high above the land", kLand, 500, 300, 45, 1, 0, 0, kF86TypeCode, false, {}},
  };
  for (const TouchDown& c : cases) {
    CPlaneObject* plane = nullptr;
    const std::vector<std::string> messages = Touch(c, plane);
    // A crashed aircraft is marked by bRemoved, and the row must agree both ways: a crash where
    // none is expected fails as well.
    EXPECT_EQ(plane->bRemoved == 1, c.crash) << c.what << " height " << plane->fHeightAboveGround;
    EXPECT_EQ(messages, c.messages) << c.what;
    if (c.crash) {
      // -20000 is 20,000 ft up, far from the ground it struck.
      EXPECT_NEAR(plane->vPosition.z, -20000.0f, 5) << c.what << ": a crashed AI aircraft is parked";
    }
  }
}

// The player's aircraft flies on after his bail-out; wherever it comes to
// rest, only his own landing under the chute reports his end.
TEST_F(GroundRulesTest, AnAircraftItsPilotHasLeftReportsNothingAtRest) {
  // Must be set before the first Touch. The three rows repeat the rows at rest of the large table,
  // where the same states post a landing or a rescue; here the lists are empty.
  pilotAboard = 0;
  const TouchDown cases[] = {
      {"gear down at rest on the runway", kRunway, 1, 5, 0, 1, 0, 0, kF86TypeCode, false, {}},
      {"belly landing at rest on land", kLand, 1, 5, 0, 0, 1, 0, kF86TypeCode, false, {}},
      {"ditched at rest", kWater, 1, 5, 0, 0, 1, 0, kF86TypeCode, false, {}},
  };
  for (const TouchDown& c : cases) {
    CPlaneObject* plane = nullptr;
    EXPECT_EQ(Touch(c, plane), c.messages) << c.what;
  }
}

// In training the trainers may belly-land with their canopy shut; any other
// type needs it open.
TEST_F(GroundRulesTest, InTrainingTheTrainersBellyLandWithTheCanopyShut) {
  game.bTraining = 1;
  // The slide does damage of 26 % of the strength, more than the quarter above which damage is
  // reported. In training that report comes ahead of the slide sound, whereas the large table
  // expects the sound alone.
  const std::vector<std::string> slide = {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventHeavyDamage),
                                          ClassId(SOUND_CUE_MESSAGE_CLASS, kBellySlideLandSound)};
  const std::vector<std::string> crash = {ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)};
  // The exception covers the T-33 and the MiG-15UTI. A T-6 with its canopy shut crashes just as an
  // F-86 does, and the last row shows that the open canopy is what saves the F-86.
  const TouchDown cases[] = {
      {"a T-33, canopy shut", kLand, 1, 150, 5, 0, 0, 0, kT33TypeCode, false, slide},
      {"a MiG-15UTI, canopy shut", kLand, 1, 150, 5, 0, 0, 0, kMig15UtiTypeCode, false, slide},
      {"an F-86, canopy shut", kLand, 1, 150, 5, 0, 0, 0, kF86TypeCode, true, crash},
      {"a T-6, canopy shut", kLand, 1, 150, 5, 0, 0, 0, kT6TypeCode, true, crash},
      {"an F-86, canopy open", kLand, 1, 150, 5, 0, 1, 0, kF86TypeCode, false, slide},
  };
  for (const TouchDown& c : cases) {
    CPlaneObject* plane = nullptr;
    EXPECT_EQ(Touch(c, plane), c.messages) << c.what;
    EXPECT_EQ(plane->bRemoved == 1, c.crash) << c.what;
  }
}

TEST_F(GroundRulesTest, ABellySlideEmptiesTheTanksAndDamagesAboveWalkingPace) {
  CPlaneObject* plane = nullptr;
  // The result is dropped, so the empty message list of this row claims nothing; the slide does
  // post its sound.
  Touch({"belly slide", kLand, 1, 150, 5, 0, 1, 0, kF86TypeCode, false, {}}, plane);
  EXPECT_EQ(plane->fFuel, 0.0f);
  // 0.26 of the strength 20 is 5.2.
  EXPECT_FLOAT_EQ(plane->fDamage, 0.26f * 20);
  EXPECT_EQ(plane->bDitchSound, 1);
  // A second aircraft replaces the first in the pointer, so its damage starts at nothing. With 30
  // ft/s forward and 5 down its speed is about 30.4, below the limit of 35.
  Touch({"slow slide", kLand, 1, 30, 5, 0, 1, 0, kF86TypeCode, false, {}}, plane);
  EXPECT_EQ(plane->fDamage, 0.0f) << "35 ft/s or less does no damage";
}

TEST_F(GroundRulesTest, AHumanCrashEndsTheFlightForThePilot) {
  CPlaneObject* plane = HumanIntoTheGround();
  // The mask takes in four classes: mission events (0x200), sounds (4), and the flight events and
  // stream stops that are looked for below.
  Listener heard(*this, 0x20604);
  executeList.FrameTime = 10;
  plane->fLastFrameTime = 10 - kH;
  plane->Execute();
  EXPECT_EQ(plane->bRemoved, 1);
  EXPECT_EQ(plane->ViewCode, 19);
  EXPECT_EQ(plane->pVisual->visible, 0);
  const std::vector<std::string> ids = heard.Ids();
  // Each message has to be among those heard, in any order, and others may come with them.
  for (const std::string& expected :
       {ClassId(FLIGHT_EVENT_MESSAGE_CLASS, kImpactEffect), ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed),
        ClassId(SOUND_CUE_MESSAGE_CLASS, kGunsOffSound), ClassId(SOUND_CUE_MESSAGE_CLASS, kHumanCrashSound),
        ClassId(STOP_STREAMS_MESSAGE_CLASS, kStopStreams)}) {
    EXPECT_NE(std::find(ids.begin(), ids.end(), expected), ids.end()) << expected;
  }
  EXPECT_TRUE(WorldHolds(kKindOrdnance) && WorldHolds(kKindSmoke)) << "an explosion, and a smoke column over land";
}

// A custom combat with damage limits ends with the player's crash, and he
// watches it from outside, as in a career, until the flight is over.
TEST_F(GroundRulesTest, ALimitedCustomCombatCrashIsSeenFromOutside) {
  game.GameMode = kCustomCombatMode;
  // The settings hold one group of values per question, indexed by slot. Without the entry at 28
  // the aircraft would not count as the player's slot, and the damage flag belongs to that same
  // slot 0.
  game.CCombatSettings[28] = 1;  // the player flies slot 0...
  game.CCombatSettings[12 + CPlaneObject::kLimitDamage] = 1;  // ...with his damage limited
  CPlaneObject* plane = HumanIntoTheGround();
  world->pCameraObject = plane;
  plane->View = -1;
  Listener events(*this, MISSION_EVENT_MESSAGE_CLASS);
  executeList.FrameTime = 10;
  plane->fLastFrameTime = 10 - kH;
  plane->Execute();
  EXPECT_EQ(plane->bRemoved, 1);
  EXPECT_EQ(plane->ViewMode, 19) << "outside, on the wreck";
  EXPECT_EQ(plane->pVisual->visible, 0);
  // The whole list is compared, so the crash is reported once and no other mission event comes
  // with it.
  EXPECT_EQ(events.Ids(), std::vector<std::string>{ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed)});
  EXPECT_TRUE(WorldHolds(kKindOrdnance) && WorldHolds(kKindSmoke));
}

// The player's crash takes one of his kills back, but never leaves him fewer
// than none (the lobby's kills box shows the count).
TEST_F(GroundRulesTest, AHumanCrashTakesAKillBackDownToNone) {
  // The last pair is the edge: a count already at 0 stays there instead of going to -1. Each turn
  // needs a new aircraft, as the one before has crashed.
  for (const auto& [before, after] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{0, 0}}) {
    game.NetValues[2] = before;
    CPlaneObject* plane = HumanIntoTheGround();
    executeList.FrameTime = 10;
    plane->fLastFrameTime = 10 - kH;
    plane->Execute();
    ASSERT_EQ(plane->bRemoved, 1);
    EXPECT_EQ(game.NetValues[2], after) << before;
  }
}

// Custom combat without damage limits: the player's aircraft, dived into
// the sea, lies hidden in its explosion and smoke on the water where it
// struck, seen from outside, for 4 s; then it comes back 20,000 ft up, level
// on its heading at the speed it started at, untrimmed, however it dived in.
TEST_F(GroundRulesTest, AnUnlimitedCustomCombatCrashIsSeenBeforeTheAircraftComesBack) {
  // The two speeds differ so that the return can be told apart: an aircraft that kept its diving
  // speed would come back at 892 and not at 587.
  constexpr float kStartSpeed = 587, kDiveSpeed = 892;
  game.GameMode = kCustomCombatMode;
  game.CCombatSettings[28] = 1;  // the player flies slot 0, whose damage flag stays 0
  CPlaneObject* plane = HumanIntoTheGround(kWater);
  world->pCameraObject = plane;
  plane->View = -1;  // no view asked for
  plane->bSnapshot = 0;
  plane->StartState[12] = kStartSpeed;
  plane->SetOrientation(0.4f, -0.65f, 1.0f);  // diving 37 degrees, banked
  // The body velocity points straight along the nose, and the world velocity is the nose row times
  // the speed. The orientation must therefore be set first. Nose down by 0.65 gives a sink of sin
  // 0.65 x 892, about 540 ft/s.
  plane->vBodyVelocity = {kDiveSpeed, 0, 0};
  plane->vVelocity = {plane->mOrient[0][0] * kDiveSpeed, plane->mOrient[0][1] * kDiveSpeed,
                      plane->mOrient[0][2] * kDiveSpeed};
  plane->vRates = {0.2f, -0.1f, 0.05f};
  plane->fPitchTrim = 0.4f;
  Listener events(*this, MISSION_EVENT_MESSAGE_CLASS);
  // Just the frame time is set. fLastFrameTime is given once, before the first frame, and Execute
  // keeps it up from there, even while the wreck is shown.
  const auto frameAt = [&](double t) {
    executeList.FrameTime = t;
    plane->Execute();
  };
  plane->fLastFrameTime = 10 - kH;
  frameAt(10);
  ASSERT_EQ(plane->bRemoved, 1) << "crashed";
  const struct {
    double t;
    bool back;
  } frames[] = {{10.5, false}, {13.9, false}, {14.0, true}};
  for (const auto& f : frames) {
    frameAt(f.t);
    SCOPED_TRACE(f.t);
    EXPECT_EQ(plane->bRemoved == 0, f.back);
    EXPECT_EQ(plane->pVisual->visible == 1, f.back);
    if (f.back) {
      // From here on everything the dive left behind is checked: damage, bank, nose angle, sink,
      // turning rates and trim are gone, and the heading of 1.0 is the one thing kept from the
      // crash.
      EXPECT_NEAR(plane->vPosition.z, -20000.0f, 1);
      EXPECT_EQ(plane->fDamage, 0.0f);
      EXPECT_EQ(plane->ViewCode, 0x100) << "back in the cockpit, looking ahead";
      float roll, pitch, heading;
      plane->GetAttitude(roll, pitch, heading);
      EXPECT_NEAR(roll, 0.0f, 1e-4f) << "wings level";
      EXPECT_NEAR(pitch, 0.0f, 1e-4f) << "nose level";
      EXPECT_NEAR(heading, 1.0f, 1e-3f) << "on the heading it crashed on";
      EXPECT_NEAR(Vec3Length(plane->vVelocity), kStartSpeed, 0.5f) << "at the speed it started at";
      EXPECT_NEAR(plane->vVelocity.z, 0.0f, 0.5f) << "flying level";
      EXPECT_EQ(Vec3Length(plane->vRates), 0.0f);
      EXPECT_EQ(plane->fPitchTrim, 0.0f);
    } else {
      // The aircraft was put 10 ft under the surface, so 0 shows that the wreck was lifted to the
      // water. Deeper down, the outside view would look at it from below the sea.
      EXPECT_NEAR(plane->vPosition.z, 0.0f, 0.01f) << "on the sea where it struck, not under it";
      EXPECT_EQ(plane->ViewCode, 19);
    }
  }
  // The listener was there before the crash, so this covers the crash, the wait and the return
  // together.
  EXPECT_TRUE(events.Take().empty()) << "no death without damage limits";
  EXPECT_TRUE(WorldHolds(kKindOrdnance)) << "the explosion";
  EXPECT_TRUE(WorldHolds(kKindSmoke)) << "and its smoke, over the sea too";
}

// Keys pressed and let go while the wreck is shown do not act late when the
// aircraft comes back, and a key let go meanwhile is not left held.
TEST_F(GroundRulesTest, KeysOfTheWreckTimeNeitherActLateNorStayHeld) {
  game.GameMode = kCustomCombatMode;
  game.CCombatSettings[28] = 1;
  CPlaneObject* plane = HumanIntoTheGround();
  world->pCameraObject = plane;
  plane->View = -1;
  // The checks below read the stick's position, so the autopilot must not be the one moving it.
  plane->fAutopilot = 0;
  const auto frameAt = [&](double t) {
    executeList.FrameTime = t;
    plane->Execute();
  };
  // A key goes into the aircraft's message queue and takes effect when a later Execute reads it.
  // That is what lets a key pressed during the wreck act late if the queue is not emptied.
  const auto key = [&](int32_t id, int32_t code) {
    plane->PutMsg(MakeMsg(CONTROL_MESSAGE_CLASS, id, MessageValue::FromInt(code), MessageValue::FromFloat(0), nullptr));
  };
  key(kControlKeyDown, platform::VK_DOWN);
  plane->fLastFrameTime = 10 - kH;
  frameAt(10);
  ASSERT_EQ(plane->bRemoved, 1) << "crashed with Down held";
  // Shows that the crash frame did read the key, so a held Down really exists for the return to
  // get rid of.
  ASSERT_GT(plane->fStickY, 0.0f);
  frameAt(11);
  key(kControlKeyUp, platform::VK_DOWN);
  frameAt(12);
  // Three whole taps wait in the queue together. Were they kept until the return, they would move
  // the stick in the frames after it.
  for (int tap = 0; tap < 3; ++tap) {
    key(kControlKeyDown, platform::VK_LEFT);
    key(kControlKeyUp, platform::VK_LEFT);
  }
  key(kControlKeyDown, platform::VK_LEFT);  // held through the return
  frameAt(13);
  frameAt(14.0);
  ASSERT_EQ(plane->bRemoved, 0) << "back";
  // Left has not been let go, yet it does not count as held either: after the return a key acts
  // when it is pressed anew.
  EXPECT_EQ(plane->HeldStickKeys, 0) << "Down was let go, Left pressed during the wreck";
  // About half a second of frames is run, because a late key could also show some frames after the
  // return and not in the first.
  for (double t = 14.05; t < 14.6; t += 0.05) {
    frameAt(t);
    EXPECT_EQ(plane->fStickX, 0.0f) << "at " << t;
    EXPECT_EQ(plane->fStickY, 0.0f) << "at " << t;
  }
}

// Adds nothing to the common fixture: the land map and the Soviet pilot of GroundRulesTest are not
// set up here, so the deck has to be found without them.
class DeckTest : public PlaneFixture {};

TEST_F(DeckTest, TheCarrierDeckIsALandingZoneOverTheSea) {
  game.bFlight = 1;
  CPlaneObject* plane = MakePlane();
  plane->pFlightModel = new HoverModel;
  plane->bLocal = 1;
  plane->bAirborne = 1;
  plane->bOnGround = 0;
  plane->fGear = 1;
  // 57 ft above the sea, where open water would still be far below; it is the deck that makes this
  // a touch-down. At 4 ft/s the aircraft counts as at rest, so the landing is reported in the
  // first frame.
  MoveTo(*plane, -183916, -80801, -57);
  plane->vVelocity = plane->vBodyVelocity = {4, 0, 0};
  plane->fSpeed = 4;
  Listener heard(*this, 0x200);
  executeList.FrameTime = 10;
  plane->fLastFrameTime = 10 - kH;
  plane->Execute();
  EXPECT_EQ(plane->bOverCarrier, 1);
  EXPECT_EQ(plane->bRemoved, 0);
  std::vector<ProcessMsg> events = heard.Take();
  // One event and no more; the assertion also guards the indexing that follows.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].MsgId, kEventLanded);
  EXPECT_EQ(ValueToFloat(events[0].Value2), 33.0f) << "zone 13 as 20 + 13";
}

}  // namespace
