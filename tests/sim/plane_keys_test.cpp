// The keyboard and the joystick of a flight as tables: what each flight,
// shifted, view and character key does to the camera plane, the stick and
// throttle axes, the hat, and the joystick map's 25 commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/ai_commands.h"
#include "core/aircraft_type_table.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/sound_ids.h"
#include "sim/plane/control_input.h"
#include "tests/sim/flight_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::FlightFixture;
using kelvo_test::Listener;

// One row of a key table. Run calls act and check without testing them, so both must be set. Only
// setup may be null, and then the row goes on from the state the row before it left.
struct Case {
  std::string name;
  std::function<void(CPlaneObject&)> setup;
  std::function<void(FlightFixture&)> act;
  std::function<void(const CPlaneObject&)> check;
};

class KeysTest : public FlightFixture {
 protected:
  // Fills the overlay texts with their own index, so a test can tell from a message line which one
  // was shown: "message 13" is entry 13. View starts at -1, a number none of the view keys below
  // sets, so a view key's effect shows.
  KeysTest() {
    for (int i = 0; i < CPlaneObject::kNumOverlayMsgs; ++i) {
      std::snprintf(human->OverlayMsgs[i], sizeof human->OverlayMsgs[i], "message %d", i);
    }
    human->fAutopilot = 0;
    human->View = -1;
  }
  // Runs the rows in order on the one human aircraft. Only LastKey and bShift are reset between
  // rows; everything else carries over, and some rows rely on that, so rows can't be freely moved,
  // dropped or run alone.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      CPlaneObject& p = *human;
      // Clears the remembered key and the shift, so that a row using the same key as the row
      // before it still counts as a new press and a shifted row does not shift the next.
      p.LastKey = 0;
      p.bShift = 0;
      if (c.setup) c.setup(p);
      c.act(*this);
      c.check(p);
    }
  }
  // Gives the line as a std::string, so comparing it with a literal compares the characters and
  // not two addresses.
  std::string Line1() const { return human->MsgLine1; }
};

// Takes a virtual key code: letters and digits by their upper-case character, 37 to 40 for the
// left, up, right and down arrows, 107 and 109 for keypad plus and minus. The code is captured by
// value because the lambda is called long after this function has returned.
auto Key(int32_t key) {
  return [key](FlightFixture& f) { f.Press(key); };
}
auto Shifted(int32_t key) {
  return [key](FlightFixture& f) { f.PressShifted(key); };
}
// Sends a character instead of a key code, so case and punctuation count: '<' and '_' are
// characters of their own here.
auto Typed(int32_t c) {
  return [c](FlightFixture& f) { f.Character(c); };
}

// Several rows lean on their neighbours. The lost hydraulics of the second F row last until the B
// row clears them, "V again" needs the autopilot the first V engaged, and the release of Space
// needs the trigger pulled just before it.
TEST_F(KeysTest, FlightKeys) {
  Run({
      {"3 sets a third of the throttle", nullptr, Key('3'), [](auto& p) { EXPECT_FLOAT_EQ(p.fThrottle, 0.3f); }},
      {"0 is full throttle", nullptr, Key('0'), [](auto& p) { EXPECT_EQ(p.fThrottle, 1.0f); }},
      {"keypad plus stops at full", [](auto& p) { p.fThrottle = 0.95f; }, Key(107),
       [](auto& p) { EXPECT_EQ(p.fThrottle, 1.0f); }},
      {"keypad minus stops at idle", [](auto& p) { p.fThrottle = 0.05f; }, Key(109),
       [](auto& p) { EXPECT_EQ(p.fThrottle, 0.0f); }},
      {"on the ground, right arrow from centre", [](auto& p) { p.bOnGround = 1; p.fStickX = 0; }, Key(39),
       [](auto& p) { EXPECT_FLOAT_EQ(p.fStickX, 0.3f); }},
      {"right arrow adds a step to a right stick", [](auto& p) { p.fStickX = 0.2f; }, Key(39),
       [](auto& p) { EXPECT_FLOAT_EQ(p.fStickX, 0.5f); }},
      {"right arrow takes a left stick a step right of the centre", [](auto& p) { p.fStickX = -0.6f; }, Key(39),
       [](auto& p) { EXPECT_FLOAT_EQ(p.fStickX, 0.3f); }},
      {"left arrow stops at full", [](auto& p) { p.fStickX = -0.9f; }, Key(37),
       [](auto& p) { EXPECT_EQ(p.fStickX, -1.0f); }},
      {"up arrow pushes, down pulls", [](auto& p) { p.fStickY = 0; }, Key(38),
       [](auto& p) { EXPECT_FLOAT_EQ(p.fStickY, -0.3f); }},
      {"an arrow takes the autopilot off in the air", [](auto& p) { p.bOnGround = 0; p.fAutopilot = 1; }, Key(40),
       [](auto& p) { EXPECT_EQ(p.fAutopilot, 0.0f); }},
      {"G lowers the gear", [](auto& p) { p.fGear = 0; p.bGearMoving = 0; }, Key('G'),
       [](auto& p) {
         // The key only starts the travel, so the request, the moving flag and the direction are
         // checked and not the gear's position. Direction 1 is down; the shifted key gives -1 for
         // up.
         EXPECT_EQ(p.bGearRequest, 1);
         EXPECT_EQ(p.bGearMoving, 1);
         EXPECT_EQ(p.fGearDirection, 1.0f);
       }},
      {"F lowers the flaps a notch", [](auto& p) { p.fFlaps = 0; }, Key('F'),
       [](auto& p) { EXPECT_EQ(p.fFlaps, 0.5f); }},
      {"F does nothing without hydraulics", [](auto& p) { p.fFlaps = 0; p.bHydraulicsLost = 1; }, Key('F'),
       [](auto& p) { EXPECT_EQ(p.fFlaps, 0.0f); }},
      {"B sets the brakes", [](auto& p) { p.bHydraulicsLost = 0; p.fBrakes = 0; }, Key('B'),
       [](auto& p) { EXPECT_EQ(p.fBrakes, 1.0f); }},
      {"X locks the selected target", [](auto& p) { p.bTargetLock = 0; p.SelectedPlaneId = 1; }, Key('X'),
       [](auto& p) { EXPECT_EQ(p.bTargetLock, 1); }},
      {"S steps the selector", [](auto& p) { p.SelectorState = 2; }, Key('S'),
       [](auto& p) { EXPECT_EQ(p.SelectorState, 0); }},
      {"T trims by the stick away from the trimmed stick",
       [](auto& p) { p.fStickX = 0.3f; p.fTrimRequest = 0; p.fRollTrim = 0.4f; p.fStickY = 0.2f; p.fTrimStickY = 0; },
       Key('T'),
       [](auto& p) {
         // Roll trim ends at 0.5 although 0.4 plus the stick's 0.3 would be 0.7. Pitch takes the
         // whole difference, stick 0.2 less trimmed stick 0, since no earlier row has set a pitch
         // trim.
         EXPECT_EQ(p.fRollTrim, 0.5f);
         EXPECT_FLOAT_EQ(p.fPitchTrim, 0.2f);
       }},
      {"A holds the altitude", [](auto& p) { p.bAltitudeHold = 0; p.fStickX = 0.5f; }, Key('A'),
       [](auto& p) {
         // Taking the hold also centres the half-right stick and records the present height as the
         // one to keep. The height is compared exactly, so it must be stored as it is, without
         // rounding.
         EXPECT_EQ(p.bAltitudeHold, 1);
         EXPECT_EQ(p.fStickX, 0.0f);
         EXPECT_EQ(p.fHoldZ, p.vPosition.z);
       }},
      {"V engages the autopilot and drops the hold", [](auto& p) { p.bAltitudeHold = 1; p.fAutopilot = 0; },
       Key('V'),
       [](auto& p) {
         // The autopilot and the altitude hold exclude each other here: engaging the first clears
         // the second. The next row has no setup and starts from this 1.0.
         EXPECT_EQ(p.fAutopilot, 1.0f);
         EXPECT_EQ(p.bAltitudeHold, 0);
       }},
      {"V again takes it off", nullptr, Key('V'), [](auto& p) { EXPECT_EQ(p.fAutopilot, 0.0f); }},
      {"Z asks for a jump", [](auto& p) { p.bWarpRequest = 0; }, Key('Z'),
       [](auto& p) { EXPECT_EQ(p.bWarpRequest, 1); }},
      {"M shows the map view", [](auto& p) { p.bExternalTarget = 0; }, Key('M'),
       [](auto& p) {
         // M raises bExternalTarget together with view 10; the view keys in the ViewKeys test
         // clear the flag again.
         EXPECT_EQ(p.bExternalTarget, 1);
         EXPECT_EQ(p.View, 10);
       }},
      {"D, I and N set the target keys' flags", [](auto& p) { p.bPadlock = p.bTargetInfo = p.bNextTarget = 0; },
       [](FlightFixture& f) {
         // All three keys go down before anything is checked, so the row also shows that none of
         // them clears a flag another has set.
         f.Press('D');
         f.Press('I');
         f.Press('N');
       },
       [](auto& p) {
         EXPECT_EQ(p.bPadlock, 1);
         EXPECT_EQ(p.bTargetInfo, 1);
         EXPECT_EQ(p.bNextTarget, 1);
       }},
      {"O hides the readout outside the cockpit", [](auto& p) { p.ViewMode = 12; p.bSpeedReadout = 1; }, Key('O'),
       [](auto& p) { EXPECT_EQ(p.bSpeedReadout, 0); }},
      {"O does nothing in the cockpit", [](auto& p) { p.ViewMode = 0x100; p.bSpeedReadout = 1; }, Key('O'),
       [](auto& p) { EXPECT_EQ(p.bSpeedReadout, 1); }},
      {"Space pulls the trigger with ammunition", [](auto& p) { p.nAmmo = 10; p.bTrigger = 0; },
       [](FlightFixture& f) { f.KeyDown(32); }, [](auto& p) { EXPECT_EQ(p.bTrigger, 1); }},
      {"and its release lets go", nullptr, [](FlightFixture& f) { f.KeyUp(32); },
       [](auto& p) { EXPECT_EQ(p.bTrigger, 0); }},
  });
}

// Two downs of keypad plus without an up count as one press, 0.5 to 0.6. After the up the next
// down counts again and gives 0.7.
TEST_F(KeysTest, AHeldKeyActsOnceButViewKeysRepeat) {
  human->fThrottle = 0.5f;
  KeyDown(107);
  KeyDown(107);
  EXPECT_FLOAT_EQ(human->fThrottle, 0.6f);
  KeyUp(107);
  KeyDown(107);
  EXPECT_FLOAT_EQ(human->fThrottle, 0.7f);
  human->View = -1;
  KeyDown(113);
  // View is put back to -1 between the two downs; otherwise the 12 from the first would hide a
  // second that did nothing.
  human->View = -1;
  KeyDown(113);
  EXPECT_EQ(human->View, 12) << "F2 acts on every repeat";
}

// On the ground, where the aircraft does not turn by the stick, a press
// moves the stick a step.
TEST_F(KeysTest, AnArrowKeyStepsTheStickOncePerPressAndIsHeldUntilItsKeyUp) {
  human->bOnGround = 1;
  human->fStickX = 0;
  KeyDown(37);
  // Another key between the two downs of the left arrow replaces the last key seen. If a repeat
  // were judged by the last key alone, the second down would count as a press and the stick would
  // stand at -0.6 instead of -0.3.
  KeyDown('G');
  KeyUp('G');
  KeyDown(37);
  EXPECT_FLOAT_EQ(human->fStickX, -0.3f) << "a repeat of the held key, after another key came and went, is no press";
  EXPECT_EQ(human->HeldStickKeys, 1);
  KeyDown(40);
  // HeldStickKeys is a bit mask: left is 1 and down is 8, so both held give 9, and releasing left
  // leaves 8.
  EXPECT_EQ(human->HeldStickKeys, 1 | 8) << "left and down held together";
  KeyUp(37);
  EXPECT_EQ(human->HeldStickKeys, 8);
  KeyUp(40);
  EXPECT_EQ(human->HeldStickKeys, 0);
  // The key-up alone did not centre the stick; no frame has been run here. The new press therefore
  // starts from -0.3 and ends at -0.6.
  KeyDown(37);
  EXPECT_FLOAT_EQ(human->fStickX, -0.6f) << "a new press adds a step to the deflection left that way";
}

// On the ground the held key's stick and its return to the centre are
// solved over the frame step, so a hold and a release give the same stick
// whether they are flown in small frame steps or in large ones.
TEST_F(KeysTest, TheKeysStickMovesAlikeAtAnyFrameStep) {
  // Both times are whole multiples of every step in the list, so each run covers the same total
  // time: 120 and 60 frames at 5 ms, 2 and 1 at 300 ms. A step that does not divide both would
  // compare different durations.
  constexpr double kHeld = 0.6, kLetGo = 0.3;
  human->bOnGround = 1;
  // The finest step must stay first, because its results are the reference for all the others.
  const int32_t stepsMs[] = {5, 10, 20, 50, 100, 300};
  float heldAtFineSteps = 0, letGoAtFineSteps = 0;
  for (int32_t ms : stepsMs) {
    SCOPED_TRACE(::testing::Message() << "frame step " << ms << " ms");
    const float dt = float(ms) / 1000.0f;
    human->fStickX = 0;
    human->LastKey = 0;
    KeyDown(37);
    // The count is rounded because dt is a float: 0.6 divided by 0.1f comes out just below 6, and
    // cutting it off would run 5 frames instead of 6.
    for (int n = 0; n < int(std::lround(kHeld / dt)); ++n) MoveKeyboardStick(*human, dt);
    const float held = human->fStickX;
    KeyUp(37);
    for (int n = 0; n < int(std::lround(kLetGo / dt)); ++n) MoveKeyboardStick(*human, dt);
    const float letGo = human->fStickX;
    // The reference run also shows that there is motion to compare. A stick that stayed at its
    // press step of -0.3, or one already back at the centre after the release, would agree at
    // every frame step and prove nothing.
    if (ms == stepsMs[0]) {
      heldAtFineSteps = held;
      letGoAtFineSteps = letGo;
      EXPECT_LT(held, -0.35f) << "the held key moved the stick on from its press";
      EXPECT_LT(letGo, -0.01f) << "and it is still on its way back";
    }
    EXPECT_NEAR(held, heldAtFineSteps, 1e-4f);
    EXPECT_NEAR(letGo, letGoAtFineSteps, 1e-4f);
  }
}

// While the instructor holds the controls (the input locked) the arrow keys
// move neither stick, in the air or on the ground, pressed or held.
TEST_F(KeysTest, WhileTheInputIsLockedTheArrowKeysMoveNothing) {
  for (int32_t onGround : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "on the ground " << onGround);
    human->bOnGround = onGround;
    human->bInputLocked = 1;
    // Both sticks start off centre, so a return to the centre would show as well as a step from
    // the keys. The half second of MoveKeyboardStick gives either one time to act.
    human->fStickX = 0.2f;
    human->fStickY = -0.1f;
    human->LastKey = 0;
    KeyDown(37);
    KeyDown(40);
    MoveKeyboardStick(*human, 0.5f);
    EXPECT_FLOAT_EQ(human->fStickX, 0.2f);
    EXPECT_FLOAT_EQ(human->fStickY, -0.1f);
    KeyUp(37);
    KeyUp(40);
  }
}

// Without a joystick the rudder follows the keys' roll stick on the ground,
// when the set-up gives the rudder no axis of its own, so the keys steer the
// wheels: a press alone gives most of full rudder, its yaw command (the
// rudder squared) twice the stick's three tenths; a joystick keeps its own
// rudder message, and in the air the keys roll by the ailerons alone.
TEST_F(KeysTest, WithoutAJoystickTheKeysRollStickSteersTheWheels) {
  // The first row meets all three conditions: no joystick, no rudder axis, on the ground. Each
  // other row breaks exactly one of them, so each condition is shown to be needed by itself.
  const struct {
    int32_t joystickPresent, rudderAxis, onGround;
    bool steers;
  } cases[] = {{0, 0, 1, true}, {1, 0, 1, false}, {0, 1, 1, false}, {0, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "joystick " << c.joystickPresent << ", rudder axis " << c.rudderAxis
                                      << ", on the ground " << c.onGround);
    game.bJoystickPresent = c.joystickPresent;
    game.bRudderAxis = c.rudderAxis;
    human->bOnGround = c.onGround;
    human->fStickX = human->fRudder = 0;
    human->LastKey = 0;
    KeyDown(39);
    MoveKeyboardStick(*human, 0.2f);
    // The stick must have moved on from its press step of 0.3 before the rudder is judged; a
    // rudder of 0 would mean nothing if the key had not worked. A failure here ends the test.
    ASSERT_GT(human->fStickX, 0.3f);
    if (c.steers) {
      EXPECT_GT(human->fRudder, 0.75f);
      // The rudder is the square root of twice the stick, with the doubled stick cut at 1. A stick
      // of 0.3 gives the root of 0.6, about 0.775, which is why 0.75 is the lower bound above;
      // from 0.5 on the rudder is full.
      EXPECT_NEAR(human->fRudder * human->fRudder, std::min(2 * human->fStickX, 1.0f), 1e-5f);
    } else {
      EXPECT_EQ(human->fRudder, 0.0f);
    }
    KeyUp(39);
  }
}

// As in the other tables, state runs on from row to row. The gear rows set bOnGround each way
// because the same key and the same lowered gear must give opposite answers.
TEST_F(KeysTest, ShiftedKeys) {
  Run({
      {"shift 1..5 choose formation slots", nullptr, Shifted('4'),
       [](auto& p) { EXPECT_EQ(p.nFormationSlot, 4); }},
      {"shift 6 engages a quarter autopilot", [](auto& p) { p.fAutopilot = 0; p.fControlMode = 0; }, Shifted('6'),
       [](auto& p) {
         // Shift 6 engages the autopilot at 0.25, where V engages it at 1, and sets the control
         // mode with it.
         EXPECT_EQ(p.fAutopilot, 0.25f);
         EXPECT_EQ(p.fControlMode, 3.0f);
       }},
      {"shift F raises the flaps", [](auto& p) { p.fFlaps = 0.5f; p.bHydraulicsLost = 0; }, Shifted('F'),
       [](auto& p) { EXPECT_EQ(p.fFlaps, 0.0f); }},
      {"shift G raises the gear in the air", [](auto& p) { p.fGear = 1; p.bGearMoving = 0; p.bOnGround = 0; },
       Shifted('G'),
       [](auto& p) {
         EXPECT_EQ(p.bGearMoving, 1);
         EXPECT_EQ(p.fGearDirection, -1.0f);
       }},
      {"but not on the ground", [](auto& p) { p.fGear = 1; p.bGearMoving = 0; p.bOnGround = 1; }, Shifted('G'),
       [](auto& p) { EXPECT_EQ(p.bGearMoving, 0); }},
      {"shift R arms the rockets", [](auto& p) { p.bOnGround = 0; p.RocketSwitchLamp = 0; }, Shifted('R'),
       [](auto& p) {
         EXPECT_EQ(p.bRocketsArmed, 1);
         EXPECT_EQ(p.bRocketsDeselected, 0);
       }},
      {"shift B arms bombs with the lamp's old state", [](auto& p) { p.BombSwitchLamp = 1; p.bBombsArmed = 0; },
       Shifted('B'),
       [](auto& p) {
         // The bombs' armed flag takes the lamp's value from before the press, and the lamp then
         // flips: lamp 1 gives armed 1 and lamp 0. Flipping the lamp first would leave the bombs
         // unarmed.
         EXPECT_EQ(p.bBombsArmed, 1);
         EXPECT_EQ(p.BombSwitchLamp, 0);
       }},
      {"shift I cycles to the next other aircraft", [](auto& p) { p.TargetIndex = 0; p.bTargetLock = 1; },
       Shifted('I'),
       [](auto& p) {
         // From index 0 the cycle goes on to slot 1, shows that aircraft in view 12 and drops the
         // target lock, which belonged to the earlier target.
         EXPECT_EQ(p.TargetIndex, 1);
         EXPECT_EQ(p.View, 12);
         EXPECT_EQ(p.bTargetLock, 0);
       }},
  });
  EXPECT_EQ(human->pViewTarget, planes[1]);
}

TEST_F(KeysTest, ShiftReleasedAloneOrAnyKeyUpWithoutShiftClearsIt) {
  // Key 16 is Shift, and the second argument of KeyUp is the shift state reported with the
  // release. The first half clears the flag although that state still says 1; the second clears it
  // from another key's release with state 0, so a lost release of Shift does not leave it stuck.
  KeyDown(16);
  EXPECT_EQ(human->bShift, 1);
  KeyUp(16, 1);
  EXPECT_EQ(human->bShift, 0);
  KeyDown(16);
  KeyUp('Q', 0);
  EXPECT_EQ(human->bShift, 0);
}

TEST_F(KeysTest, TargetCyclingWithNoOtherAircraftGivesUpAndOnlyDropsTheLock) {
  // Empties the other two slots, so the cycle finds no aircraft but the player's own and has to
  // come to an end without a target. View and index then stay as they were.
  for (int slot = 1; slot < 3; ++slot) human->pAIPilot->apSlotPlane[slot] = nullptr;
  human->bTargetLock = 1;
  human->View = -1;
  PressShifted('I');
  EXPECT_EQ(human->View, -1);
  EXPECT_EQ(human->bTargetLock, 0);
  EXPECT_EQ(human->TargetIndex, 0);
}

// X with no aircraft selected locks nothing and says so; pressed again while
// the words still show, it does not say it a second time. With an aircraft
// selected it locks and says that.
TEST_F(KeysTest, XWithNothingSelectedSaysSoOnceAndLocksNothing) {
  executeList.FrameTime = 100;  // the lines hold the time they were set; 0 is an empty line
  // No selection is -1 and not 0, since 0 is itself an aircraft's id.
  human->SelectedPlaneId = -1;
  human->bTargetLock = 0;
  Press('X');
  EXPECT_EQ(human->bTargetLock, 0);
  EXPECT_STREQ(human->MsgLine1, "No target selected");
  Press('X');
  EXPECT_EQ(human->bTargetLock, 0);
  EXPECT_STREQ(human->MsgLine2, "") << "once";
  human->SelectedPlaneId = 2;
  Press('X');
  EXPECT_EQ(human->bTargetLock, 1);
  EXPECT_STREQ(human->MsgLine2, "message 4");
}

TEST_F(KeysTest, ViewKeys) {
  // Keys 35 and 36 are End and Home, 97 to 105 the keypad digits 1 to 9, 111 keypad divide, and
  // 112, 113 and 117 F1, F2 and F6. ownCamera marks the keys that bring the view target back to
  // the player's own aircraft; the others leave it alone.
  const struct {
    int32_t key;
    int16_t view;
    bool ownCamera;
  } views[] = {
      {35, 1, true},    {36, 0, true},    {112, 0, true},   {101, 0, false},  {97, 7, false},
      {98, 6, false},   {99, 5, false},   {100, 9, false},  {102, 3, false},  {103, 8, false},
      {104, 2, false},  {105, 4, false},  {111, 20, false}, {113, 12, false}, {117, 16, false},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.key);
    // Starts from another aircraft as the view target and the external flag set, so that both a
    // reset and a target left alone can be told apart from the starting state.
    human->pViewTarget = planes[1];
    human->bExternalTarget = 1;
    Press(v.key);
    EXPECT_EQ(human->View, v.view);
    EXPECT_EQ(human->PrevView, v.view);
    EXPECT_EQ(human->bExternalTarget, 0);
    EXPECT_EQ(human->pViewTarget, v.ownCamera ? human : planes[1]);
  }
  // Page Up toggles by PrevView. From view 3 it goes to 11; when PrevView is already 11 it goes to
  // ReturnView, here 4.
  human->PrevView = 3;
  Press(33);
  EXPECT_EQ(human->View, 11) << "Page Up";
  human->PrevView = 11;
  human->ReturnView = 4;
  Press(33);
  EXPECT_EQ(human->View, 4) << "Page Up again returns";
}

// Custom-combat settings: the player's 1-based position and his damage flag.
constexpr int kCustomCombatPlayerPosition = 28;
constexpr int kCustomCombatOwnDamageFlag = 15;

TEST_F(KeysTest, Characters) {
  Run({
      {"< steps the radio down from 0 to 9", [](auto& p) { p.RadioChannel = 0; }, Typed('<'),
       [](auto& p) { EXPECT_EQ(p.RadioChannel, 9); }},
      {". steps it up from 9 to 0", [](auto& p) { p.RadioChannel = 9; }, Typed('.'),
       [](auto& p) { EXPECT_EQ(p.RadioChannel, 0); }},
      {"+ opens the throttle a step", [](auto& p) { p.fThrottle = 0.5f; }, Typed('+'),
       [](auto& p) { EXPECT_FLOAT_EQ(p.fThrottle, 0.6f); }},
      {"_ closes it, not below idle", [](auto& p) { p.fThrottle = 0.05f; }, Typed('_'),
       [](auto& p) { EXPECT_EQ(p.fThrottle, 0.0f); }},
      {"E on the ground in a propeller aircraft does nothing",
       [](auto& p) { p.bJet = 0; p.bOnGround = 1; p.bBailOutRequest = 0; }, Typed('E'),
       [](auto& p) { EXPECT_EQ(p.bBailOutRequest, 0); }},
      {"E on the ground in a jet asks to bail out", [](auto& p) { p.bJet = 1; }, Typed('E'),
       [](auto& p) {
         // The request is recorded twice: as a flag on the aircraft and as its id, 0, in a
         // variable outside it.
         EXPECT_EQ(p.bBailOutRequest, 1);
         EXPECT_EQ(BailOutPlaneId, 0);
       }},
      {"H accelerates time for the whole flight", [](auto& p) { p.bTimeAccel = 0; }, Typed('H'),
       [](auto& p) { EXPECT_EQ(p.bTimeAccel, 1); }},
      {"; needs the cheats", [](auto& p) { p.bWideSearch = 0; }, Typed(';'),
       [](auto& p) { EXPECT_EQ(p.bWideSearch, 0); }},
      {"E in custom combat with the player's damage unlimited is refused",
       [](auto& p) {
         // The jet on the ground from the earlier row is still in place, so the refusal comes from
         // the damage flag and not from the propeller rule. The mode and position also stay for
         // the next row, which changes only the flag.
         p.pGame->GameMode = kCustomCombatMode;
         p.pGame->CCombatSettings[kCustomCombatPlayerPosition] = 1;
         p.pGame->CCombatSettings[kCustomCombatOwnDamageFlag] = 0;
         p.bBailOutRequest = 0;
       },
       Typed('E'), [](auto& p) { EXPECT_EQ(p.bBailOutRequest, 0); }},
      {"E in custom combat with the player's damage counting asks to bail out",
       [](auto& p) { p.pGame->CCombatSettings[kCustomCombatOwnDamageFlag] = 1; }, Typed('E'),
       [](auto& p) { EXPECT_EQ(p.bBailOutRequest, 1); }},
  });
  // This variable has static storage, so it outlives the test's aircraft; it is put back so that
  // no later test starts with a bail-out pending.
  BailOutPlaneId = -1;
  // The H row cleared and checked only the player's flag; this shows that another aircraft of the
  // flight was switched too.
  EXPECT_EQ(planes[2]->bTimeAccel, 1);
}

TEST_F(KeysTest, ProgrammerKeysNeedTheProgrammer) {
  // The same two keys are tried before and after the programmer flag is set. Without it z stays
  // put; with it shift A takes 5000 off and the character Z puts it back, ending at the starting
  // height.
  const double z = human->vPositionD[2];
  PressShifted('A');
  Character('Z');
  EXPECT_EQ(human->vPositionD[2], z);
  game.bIsProgrammer = 1;
  PressShifted('A');
  EXPECT_EQ(human->vPositionD[2], z - 5000);
  Character('Z');
  EXPECT_EQ(human->vPositionD[2], z);
  Character('r');
  EXPECT_EQ(human->nAmmo, 200);
}

// An odd wing number leads the aircraft at the next flight position: number 1 commands position 2.
// Value1 of the order names the wingman addressed, here aircraft 1. Take hands over what has
// arrived since the last call.
TEST_F(KeysTest, WingmanCommandsGoToTheWingmanOfAnOddWingNumber) {
  Listener commands(*this, AI_COMMAND_MESSAGE_CLASS);
  planes[1]->FlightPosition = 2;
  human->WingNumber = 2;
  Press(119);
  EXPECT_TRUE(commands.Take().empty()) << "an even wing number leads no element";
  human->WingNumber = 1;
  Press(119);
  const std::vector<ProcessMsg> sent = commands.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].MsgId, kAttackOrder);
  EXPECT_EQ(sent[0].Value1, 1);
}

TEST_F(KeysTest, EachWingmanKeySendsItsCommandAndRadioCallBySide) {
  // One listener takes both message classes, so the lists also fix the order between them: the
  // command first, then the radio call. The three formation keys at the end of the table send a
  // command and no call.
  Listener heard(*this, AI_COMMAND_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS);
  planes[1]->FlightPosition = 2;
  human->WingNumber = 1;
  const struct {
    int32_t key;
    std::vector<std::string> sideZero, otherSide;  // "class:id" in order
  } keys[] = {
      {118,
       {ClassId(AI_COMMAND_MESSAGE_CLASS, kGoHome), ClassId(SOUND_CUE_MESSAGE_CLASS, kGoHomeCall)},
       {ClassId(AI_COMMAND_MESSAGE_CLASS, kGoHome), ClassId(SOUND_CUE_MESSAGE_CLASS, kGoHomeCallOtherSide)}},
      {119,
       {ClassId(AI_COMMAND_MESSAGE_CLASS, kAttackOrder), ClassId(SOUND_CUE_MESSAGE_CLASS, kAttackCall)},
       {ClassId(AI_COMMAND_MESSAGE_CLASS, kAttackOrder), ClassId(SOUND_CUE_MESSAGE_CLASS, kAttackCallOtherSide)}},
      {120,
       {ClassId(AI_COMMAND_MESSAGE_CLASS, kRejoinOrder), ClassId(SOUND_CUE_MESSAGE_CLASS, kRejoinCall)},
       {ClassId(AI_COMMAND_MESSAGE_CLASS, kRejoinOrder), ClassId(SOUND_CUE_MESSAGE_CLASS, kRejoinCallOtherSide)}},
      {121, {ClassId(AI_COMMAND_MESSAGE_CLASS, kTrail)}, {ClassId(AI_COMMAND_MESSAGE_CLASS, kTrail)}},
      {122, {ClassId(AI_COMMAND_MESSAGE_CLASS, kEchelonRight)}, {ClassId(AI_COMMAND_MESSAGE_CLASS, kEchelonRight)}},
      {123, {ClassId(AI_COMMAND_MESSAGE_CLASS, kEchelonLeft)}, {ClassId(AI_COMMAND_MESSAGE_CLASS, kEchelonLeft)}},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    human->nSide = 0;
    Press(k.key);
    EXPECT_EQ(heard.Ids(), k.sideZero);
    human->nSide = 1;
    Press(k.key);
    EXPECT_EQ(heard.Ids(), k.otherSide);
  }
}

TEST_F(KeysTest, WingmanKeysNeedAFlightOutsideTrainingAndCustomCombat) {
  Listener commands(*this, AI_COMMAND_MESSAGE_CLASS);
  // Wing number 3 leads position 4. Two aircraft hold that position, but the first is marked
  // removed, so the order must go past it to aircraft 2.
  human->WingNumber = 3;
  planes[1]->FlightPosition = 4;
  planes[1]->bRemoved = 1;
  planes[2]->FlightPosition = 4;
  Press(119);
  std::vector<ProcessMsg> sent = commands.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Value1, 2) << "the first of the element's wingmen still in the flight";
  const struct {
    const char* name;
    int32_t training;
    GameModeId gameMode;
  } barred[] = {{"a training flight", 1, kCareerMode}, {"custom combat", 0, kCustomCombatMode}};
  // Each row has just one reason to refuse: training on in career mode, or custom combat with
  // training off. The wingman found above is still there, so an empty list comes from the bar and
  // not from having nobody to command.
  for (const auto& b : barred) {
    SCOPED_TRACE(b.name);
    game.bTraining = b.training;
    game.GameMode = b.gameMode;
    Press(119);
    EXPECT_TRUE(commands.Take().empty());
  }
}

// The trigger fires and Z asks for a jump on a combat flight; a lesson fires
// and jumps only when it is a ground attack.
TEST_F(KeysTest, TheGameModeDecidesWhetherTheTriggerFiresAndZJumps) {
  // Firing and jumping are separate permissions: the two custom combat modes, modem and network
  // fire but do not jump.
  const struct {
    GameModeId mode;
    bool fires, jumps;
  } modes[] = {
      {kCareerMode, true, true},          {kCustomCombatMode, true, false},  {kTestFlightMode, true, true},
      {kNavigationYak18, false, false},   {kNavigationT6, false, false},     {kTakeoffYak18, false, false},
      {kTakeoffMig15Uti, false, false},   {kTakeoffT6, false, false},        {kTakeoffT33, false, false},
      {kGroundAttackYak9, true, true},    {kGroundAttackF51, true, true},    {kQuickCustomCombatMode, true, false},
      {kModemMode, true, false},          {kNetworkMode, true, false},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(GameModeNumber(m.mode));
    game.GameMode = m.mode;
    // The trigger needs ammunition, so it is filled up for each mode; a trigger that stays at 0 is
    // then the mode's doing.
    human->nAmmo = 10;
    human->bTrigger = 0;
    KeyDown(32);
    EXPECT_EQ(human->bTrigger, m.fires ? 1 : 0);
    KeyUp(32);
    human->bWarpRequest = 0;
    Press('Z');
    EXPECT_EQ(human->bWarpRequest, m.jumps ? 1 : 0);
  }
}

TEST_F(KeysTest, KeysReachOnlyTheCameraObject) {
  // The camera is moved to another aircraft, so the player's throttle must keep its 0.5 when a
  // throttle digit is pressed.
  world->pCameraObject = planes[1];
  human->fThrottle = 0.5f;
  Press('9');
  EXPECT_EQ(human->fThrottle, 0.5f);
}

TEST_F(KeysTest, StickAxesMapToMinusOneToOne) {
  const struct {
    int32_t axis;
    float stick;
  } axes[] = {{0, -1.0f}, {32768, 0.0f}, {65535, 0.999969f}};
  // The axis is centred on 32768 and divided by 32768: 0 gives -1, and 65535 gives 32767/32768,
  // about 0.999969, so the right end falls just short of 1.
  for (const auto& a : axes) {
    Control(0, a.axis);
    EXPECT_NEAR(human->fStickX, a.stick, 1e-6f);
  }
  Control(2, 0);
  EXPECT_EQ(human->fThrottle, 1.0f) << "throttle axis 0 is full throttle";
  game.bRudderAxis = 1;
  // By the stick's mapping 70000 would give about 1.14, which is cut to 1.
  Control(3, 70000);
  EXPECT_EQ(human->fRudder, 1.0f) << "cut to full deflection";
  game.bRudderAxis = 0;
  human->bInputLocked = 1;
  Control(0, 0);
  Control(3, 0);
  // The rudder stood at 1 before this, and half a stick is at most 0.5, so the check can't pass on
  // a value left over from the line above.
  EXPECT_FLOAT_EQ(human->fRudder, 0.5f * human->fStickX) << "half the roll stick, also while the axes are locked";
}

// The trainers' canopy stays as it is and the pilot is told so; the canopy
// key shuts any other open canopy.
TEST_F(KeysTest, TheTrainersRefuseTheCanopyKey) {
  const struct {
    AircraftTypeCode type;
    bool refused;
  } cases[] = {{kT33TypeCode, true}, {kMig15UtiTypeCode, true}, {kF86TypeCode, false}, {kF51TypeCode, false}};
  for (const auto& c : cases) {
    human->nAircraftType = c.type;
    human->bCanopyOpen = 1;
    // Empties the line and its times for each type, so a refusal told to the type before is not
    // read again as this one's answer.
    human->MsgLine1[0] = '\0';
    human->fMsgTime1 = human->fMsgTime2 = 0;
    Press('C');
    EXPECT_EQ(human->bCanopyOpen, c.refused ? 1 : 0) << "type " << c.type;
    EXPECT_EQ(Line1() == "message 13", c.refused) << "type " << c.type;
  }
}

// T tells the pitch trim's step and where it now stands, nose up or down,
// in the cockpit's message line; the trim stops at half a full deflection,
// where the aircraft holds it, and the message tells where it stopped.
TEST_F(KeysTest, TTellsThePitchTrimsStepAndWhereItStands) {
  // The step told is the one really taken, after the limit of 0.5. Trim 0.4 with stick 0.4 would
  // be 0.8; it stops at 0.5, so the message says +0.10. Likewise -0.3 with -0.6 stops at -0.5 and
  // tells -0.20. A trim of zero reads "centred" and has no direction.
  const struct {
    float trim, stick;
    const char* told;
  } cases[] = {
      {0.0f, 0.3f, "Pitch trim +0.30: 0.30 nose up"},
      {0.3f, -0.5f, "Pitch trim -0.50: 0.20 nose down"},
      {0.4f, 0.4f, "Pitch trim +0.10: 0.50 nose up"},
      {-0.3f, -0.6f, "Pitch trim -0.20: 0.50 nose down"},
      {-0.25f, 0.25f, "Pitch trim +0.25: centred"},
  };
  for (const auto& c : cases) {
    human->fPitchTrim = c.trim;
    human->fStickY = c.stick;
    human->fTrimStickY = 0;
    human->MsgLine1[0] = human->MsgLine2[0] = '\0';
    human->fMsgTime1 = human->fMsgTime2 = 0;
    human->LastKey = 0;
    Press('T');
    EXPECT_EQ(Line1(), c.told) << "trim " << c.trim << ", stick " << c.stick;
  }
}

// A press of T while the arrow keys hold the stick trims a tenth the
// stick's way, however far the aircraft's answer has moved the stick; and a
// pass of the aircraft keeps the trim the message told.
TEST_F(KeysTest, TWithAnArrowKeyHeldTrimsATenthItsWay) {
  constexpr int32_t kUp = 38, kDown = 40;
  // The trim runs on through the rows: 0, 0.1, 0.2, 0.1, 0. A stick of 1.0 moves it no further
  // than one of 0.47, and the key decides the sign.
  const struct {
    int32_t key;
    float stick;
    const char* told;
  } cases[] = {
      {kDown, 0.47f, "Pitch trim +0.10: 0.10 nose up"},
      {kDown, 1.0f, "Pitch trim +0.10: 0.20 nose up"},
      {kUp, -0.3f, "Pitch trim -0.10: 0.10 nose up"},
      {kUp, -0.8f, "Pitch trim -0.10: centred"},
  };
  human->fPitchTrim = 0;
  human->fTrimStickY = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    human->LastKey = 0;
    KeyDown(c.key);
    // Set after the key goes down, because the press itself steps the stick; this puts it where
    // the aircraft's answer might have moved it.
    human->fStickY = c.stick;
    Press('T');
    EXPECT_EQ(Line1(), c.told);
    KeyUp(c.key);
    human->MsgLine1[0] = human->MsgLine2[0] = '\0';
    human->fMsgTime1 = human->fMsgTime2 = 0;
  }
}

TEST_F(KeysTest, AFullStickTakesTheAutopilotOff) {
  human->fAutopilot = 1;
  // 60000 lies about 0.83 of the way from the centre to the end of the axis, so the autopilot lets
  // go before the stick reaches its stop.
  Control(1, 60000);
  EXPECT_EQ(human->fAutopilot, 0.0f);
  EXPECT_EQ(Line1(), "message 3");
}

TEST_F(KeysTest, TheButtonWordCarriesTheHat) {
  // The upper 16 bits carry the hat and the lower 16 the buttons. An upper half of 0xFFFF reads as
  // -1, and the hat's last value moves to PrevHat. The unsigned literals keep the shift from
  // overflowing a signed int.
  Control(4, int32_t(9000u << 16 | 5u));
  EXPECT_EQ(human->Buttons, 5);
  EXPECT_EQ(human->Hat, 9000);
  Control(4, int32_t(0xFFFFu << 16));
  EXPECT_EQ(human->Hat, -1);
  EXPECT_EQ(human->PrevHat, 9000);
  human->bInputBlocked = 1;
  Control(4, 3);
  // Blocked input clears the button word: neither the new 3 nor an earlier value remains.
  EXPECT_EQ(human->Buttons, 0);
}

}  // namespace
