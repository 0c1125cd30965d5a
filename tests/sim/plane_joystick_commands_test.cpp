// The joystick map's commands, the target lock directions and the target
// marker, and the view selector with keys, hat and lock.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cockpit_view_messages.h"
#include "core/sound_ids.h"
#include "render/model/model_instance.h"
#include "tests/sim/flight_fixture.h"

namespace {

using kelvo_test::FlightFixture;
using kelvo_test::Listener;

// Drives the human plane through HandleKeyCommand, one call standing for one frame of joystick
// buttons. It starts with the autopilot off, no key view waiting and the hat centred.
class JoystickCommandsTest : public FlightFixture {
 protected:
  JoystickCommandsTest() {
    human->fAutopilot = 0;
    human->View = -1;
    human->Hat = human->PrevHat = -1;
    human->bPadlock = 1;  // navigation readout: no contact picked
    // Maps each button word from 1 to 25 to the command of the same number, so the codes in these
    // tests can be read as commands.
    for (int code = 1; code <= 25; ++code) game.JoystickMap[size_t(code)] = uint8_t(code);
  }
  // One frame holding the buttons of that command, then one with none.
  void Command(int16_t buttons) {
    // A command runs when the button word changes, so the empty frame is needed before the same
    // command can run again.
    human->HandleKeyCommand(&game, buttons);
    human->HandleKeyCommand(&game, 0);
  }
};

TEST_F(JoystickCommandsTest, CommandsAsATable) {
  // Each setup puts the plane in a state the check would reject, so a row passes only if its
  // command did something. The rows share one plane and run in order; whatever a row does not set
  // is left from the rows before it.
  const struct {
    int16_t code;
    std::function<void(CPlaneObject&)> setup;
    std::function<void(const CPlaneObject&)> check;
  } cases[] = {
      {2, [](auto& p) { p.bTargetLock = 0; p.bPadlock = 0; }, [](auto& p) { EXPECT_EQ(p.LockedTarget, -1); }},
      {3, [](auto& p) { p.bPadlock = 1; p.TankSwitchLamp = 1; },
       [](auto& p) {
         EXPECT_EQ(p.TankSwitchLamp, 0);
         EXPECT_EQ(p.bTanksArmed, 1);
       }},
      {4, [](auto& p) { p.BombSwitchLamp = 1; p.bBombsArmed = 0; }, [](auto& p) { EXPECT_EQ(p.bBombsArmed, 1); }},
      {5, [](auto& p) { p.bRocketsArmed = 0; p.bRocketsDeselected = 1; },
       [](auto& p) {
         EXPECT_EQ(p.bRocketsArmed, 1);
         // Arming the rockets also has to clear the deselected flag.
         EXPECT_EQ(p.bRocketsDeselected, 0);
       }},
      {6, [](auto& p) { p.JettisonSwitchLamp = 0; }, [](auto& p) { EXPECT_EQ(p.bJettisonArmed, 1); }},
      {7, [](auto& p) { p.SelectorState = 1; }, [](auto& p) { EXPECT_EQ(p.SelectorState, 2); }},
      {8, [](auto& p) { p.bBailOutRequest = 0; }, [](auto& p) { EXPECT_EQ(p.bBailOutRequest, 1); }},
      {11, [](auto& p) { p.bWarpRequest = 0; }, [](auto& p) { EXPECT_EQ(p.bWarpRequest, 1); }},
      {13, [](auto& p) { p.pLeader = nullptr; p.pFlightLeader = &p; }, [](auto& p) { EXPECT_EQ(p.pLeader, &p); }},
      {16, [](auto& p) { p.fGear = 0; p.bGearMoving = 0; }, [](auto& p) { EXPECT_EQ(p.fGearDirection, 1.0f); }},
      {15, [](auto& p) { p.fGear = 1; p.bGearMoving = 0; }, [](auto& p) { EXPECT_EQ(p.fGearDirection, -1.0f); }},
      {18, [](auto& p) { p.fFlaps = 0.5f; }, [](auto& p) { EXPECT_EQ(p.fFlaps, 1.0f); }},
      {17, [](auto& p) { p.fFlaps = 0.5f; }, [](auto& p) { EXPECT_EQ(p.fFlaps, 0.0f); }},
      {19, [](auto& p) { p.bCanopyOpen = 0; }, [](auto& p) { EXPECT_EQ(p.bCanopyOpen, 1); }},
      {20, [](auto& p) { p.fAutopilot = 0; p.bAltitudeHold = 1; },
       [](auto& p) {
         EXPECT_EQ(p.fAutopilot, 1.0f);
         // The autopilot and altitude hold exclude each other: command 20 engages the first and
         // drops the second, and command 23 does the reverse.
         EXPECT_EQ(p.bAltitudeHold, 0);
       }},
      {22, [](auto& p) { p.fBrakes = 0; }, [](auto& p) { EXPECT_EQ(p.fBrakes, 1.0f); }},
      {23, [](auto& p) { p.bAltitudeHold = 0; p.fAutopilot = 1; },
       [](auto& p) {
         EXPECT_EQ(p.bAltitudeHold, 1);
         EXPECT_EQ(p.fAutopilot, 0.0f);
       }},
      {24, [](auto& p) { p.bTargetInfo = 0; }, [](auto& p) { EXPECT_EQ(p.bTargetInfo, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    c.setup(*human);
    // The check runs after the release frame, so it sees only what outlasts the press.
    Command(c.code);
    c.check(*human);
  }
}

// Brakes are a toggle that acts on the press, while the trigger is a state that stays on for as
// long as its button is held.
TEST_F(JoystickCommandsTest, AHeldCommandRunsOnceAndFireRepeats) {
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  human->fBrakes = 0;
  for (int frame = 0; frame < 3; ++frame) human->HandleKeyCommand(&game, 22);
  EXPECT_EQ(human->fBrakes, 1.0f) << "held: once";
  human->HandleKeyCommand(&game, 0);
  Command(22);
  EXPECT_EQ(human->fBrakes, 0.0f) << "released and pressed again: again";

  // Drops the sounds of the brake commands, so that the count below starts from nothing.
  sounds.Take();
  human->nAmmo = 100;
  human->TriggerLamp = 1;
  human->bRocketsDeselected = 1;
  for (int frame = 0; frame < 3; ++frame) human->HandleKeyCommand(&game, 1);
  // Still set after three held frames; only the empty frame below clears it.
  EXPECT_EQ(human->bTrigger, 1);
  int fireSounds = 0;
  for (const ProcessMsg& m : sounds.Take()) fireSounds += SoundOfNumber(m.MsgId) == kTriggerSound;
  EXPECT_EQ(fireSounds, 1) << "the fire sound plays on the first frame only";
  human->HandleKeyCommand(&game, 0);
  EXPECT_EQ(human->bTrigger, 0);
}

TEST_F(JoystickCommandsTest, StoreSwitchesActOnlyInTheAirAndBombsNotInTraining) {
  // On the ground the lamp keeps its value, where the same command in the air puts it out.
  human->bOnGround = 1;
  human->TankSwitchLamp = 1;
  Command(3);
  EXPECT_EQ(human->TankSwitchLamp, 1);
  // Airborne again, so the training mode alone is what blocks the bombs.
  human->bOnGround = 0;
  game.GameMode = kTakeoffYak18;
  human->BombSwitchLamp = 1;
  Command(4);
  EXPECT_EQ(human->BombSwitchLamp, 1);
  EXPECT_EQ(human->WeaponsAllowed(), 0);
}

TEST_F(JoystickCommandsTest, ButtonWordsBeyondTheMapSelectNothing) {
  human->fBrakes = 0;
  // Index 256 is the end of the map. It gets the brake command so that a lookup there has a
  // visible effect.
  game.JoystickMap[256] = 22;
  Command(256);
  EXPECT_EQ(human->fBrakes, 1.0f) << "the map's last entry";
  // The first value lies one past the map. The negative ones matter because the button word is
  // signed and would index before the array without a range check.
  for (int16_t buttons : {int16_t(257), int16_t(0x4000), int16_t(-1), int16_t(-32768)}) {
    human->HandleKeyCommand(&game, buttons);
    EXPECT_EQ(human->LastCommand, 0) << buttons;
  }
  // The brakes would have toggled off if one of those words had reached command 22.
  EXPECT_EQ(human->fBrakes, 1.0f);
}

// The camera goes to the next slot holding an aircraft; the readout then
// publishes its own selection again (none in navigation mode).
TEST_F(JoystickCommandsTest, NextAircraftSkipsEmptySlotsAndWraps) {
  // Slots 1 and 2 are emptied and another plane goes into slot 5, so the search from slot 0 has to
  // walk on until it gets there.
  human->pAIPilot->apSlotPlane[1] = nullptr;
  human->pAIPilot->apSlotPlane[2] = nullptr;
  human->pAIPilot->apSlotPlane[5] = planes[2];
  human->SelectedPlaneId = 0;
  human->HandleKeyCommand(&game, 14);
  EXPECT_EQ(human->pViewTarget, planes[2]);
  // Without this release the second press of 14 would count as held and do nothing.
  human->HandleKeyCommand(&game, 0);
  // The readout has published its own selection since the first press, so the starting slot must
  // be set again.
  human->SelectedPlaneId = 5;
  human->HandleKeyCommand(&game, 14);
  EXPECT_EQ(human->pViewTarget, human) << "past slot 15 to slot 0";
  EXPECT_EQ(human->SelectedPlaneId, -1);
}

// With no rotation the offsets north, east and down are also ahead, right and below. Directly
// overhead has a direction of its own, 9, while directly below falls back to 0, the same as ahead.
// A target at the player's own position has no direction and gives -1.
TEST_F(JoystickCommandsTest, TheLockFindsTheDirectionOfTheTarget) {
  human->SetOrientation(0, 0, 0);
  human->bPadlock = 0;
  human->bTargetLock = 1;
  human->bTargetInfo = 1;  // the enemy of side 1 in slot 2
  const struct {
    Vec3 at;
    int32_t direction;
  } cases[] = {
      {{5000, 0, 0}, 0},  {{-5000, 0, 0}, 5}, {{0, 5000, 0}, 4}, {{3000, 5000, 0}, 2},
      {{0, 0, -5000}, 9}, {{0, 0, 5000}, 0},  {{0, 0, 0}, -1},
  };
  for (const auto& c : cases) {
    MoveTo(*planes[2], human->vPosition.x + c.at.x, human->vPosition.y + c.at.y, human->vPosition.z + c.at.z);
    planes[2]->fSpeed = 500;
    human->SelectedPlaneId = 2;
    human->bWideSearch = 1;
    // A frame without buttons is enough: the readout and the lock are worked out on each call, not
    // just on a command.
    human->HandleKeyCommand(&game, 0);
    EXPECT_EQ(human->LockedTarget, 2);
    EXPECT_EQ(human->LockDirection, c.direction) << c.at.x << ' ' << c.at.y << ' ' << c.at.z;
  }
}

TEST_F(JoystickCommandsTest, TheMarkerShowsAheadOnlyInTheCockpitBeyond1800Feet) {
  human->bPadlock = 0;
  human->bTargetInfo = 1;
  human->bWideSearch = 1;
  planes[2]->fSpeed = 500;
  human->ViewMode = 0x100;
  MoveTo(*planes[2], human->vPosition.x + 5000, human->vPosition.y, human->vPosition.z);
  human->HandleKeyCommand(&game, 0);
  ASSERT_NE(human->pTargetMarker, nullptr);
  // The target is 5000 ft north, but the marker stands only 2000 ft out on the way to it.
  EXPECT_FLOAT_EQ(human->pTargetMarker->position[0], human->vPosition.x + 2000);
  MoveTo(*planes[2], human->vPosition.x + 1500, human->vPosition.y, human->vPosition.z);
  human->HandleKeyCommand(&game, 0);
  // Inside the limit the marker is not removed but moved far out of sight.
  EXPECT_EQ(human->pTargetMarker->position[0], -1000000.0f);
  // Back to a distance at which the marker showed, so the change of view is the only difference.
  MoveTo(*planes[2], human->vPosition.x + 5000, human->vPosition.y, human->vPosition.z);
  human->ViewMode = 12;
  human->HandleKeyCommand(&game, 0);
  EXPECT_EQ(human->pTargetMarker->position[2], -20000.0f) << "parked in an outside view";
}

// In ViewMode the 0x100 bit marks a cockpit view and the low byte holds its number; outside views
// such as 12 lack the bit. View carries a request from the keys, with -1 for none.
class ViewSelectorTest : public FlightFixture {
 protected:
  ViewSelectorTest() {
    human->View = -1;
    human->ViewMode = 0x100;
    human->ViewCode = 0x100;
  }
};

TEST_F(ViewSelectorTest, AKeyViewBecomesTheViewAndPostsItsPanel) {
  Listener cockpit(*this, COCKPIT_VIEW_MESSAGE_CLASS);
  human->View = 20;
  human->bTargetLock = 1;
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 0x100 + 20);
  // The request is used up, so the next update does not apply it again.
  EXPECT_EQ(human->View, -1);
  // Choosing a view by key ends the target lock, which would otherwise turn the view back to the
  // target.
  EXPECT_EQ(human->bTargetLock, 0);
  std::vector<int32_t> ids;
  for (const ProcessMsg& m : cockpit.Take()) ids.push_back(m.MsgId);
  EXPECT_EQ(ids, (std::vector<int32_t>{kShowPanel, kHidePanelToo}));
  human->View = 12;
  // An outside view gets no 0x100 bit, and its only message hides the panel.
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 12);
  ids.clear();
  for (const ProcessMsg& m : cockpit.Take()) ids.push_back(m.MsgId);
  EXPECT_EQ(ids, (std::vector<int32_t>{kHidePanel}));
}

TEST_F(ViewSelectorTest, TheHatLooksAroundTheCockpitOncePerPress) {
  const struct {
    // Hat values are hundredths of a degree clockwise from up, so 9000 is right and 27000 is left.
    // Each row is one step: up leads from view 0 to 2 and from 2 to 20, where it stays, and down
    // leaves view 6 unchanged.
    int32_t from, hat, to;
  } cases[] = {{0, 0, 2}, {0, 9000, 3}, {2, 0, 20}, {20, 0, 20}, {6, 18000, 6}, {9, 9000, 3}, {11, 27000, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " hat " + std::to_string(c.hat));
    human->ViewMode = human->ViewCode = int16_t(0x100 + c.from);
    // A centred previous hat makes each row a fresh press.
    human->PrevHat = -1;
    human->Hat = int16_t(c.hat);
    human->UpdateView();
    EXPECT_EQ(human->ViewMode & 0xFF, c.to);
  }
  human->ViewMode = human->ViewCode = 0x100;
  // Rolling the hat from up to right without centring it is no new press, so the view stays.
  human->PrevHat = 0;  // still held
  human->Hat = 9000;
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 0x100);
}

// View 12 has no neighbours for the hat to step to. Left goes to cockpit view 9, and the camera
// returns from the other plane to the player's own.
TEST_F(ViewSelectorTest, TheHatInAnOutsideViewChoosesACockpitViewAndOwnCamera) {
  human->ViewMode = human->ViewCode = 12;
  human->pViewTarget = planes[1];
  human->PrevHat = -1;
  human->Hat = 27000;
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 0x100 + 9);
  EXPECT_EQ(human->pViewTarget, human);
}

TEST_F(ViewSelectorTest, ALockedTargetChoosesTheCockpitViewTowardIt) {
  human->bTargetLock = 1;
  // Direction 9 is the one the lock gives for a target overhead, and view 20 is the one that looks
  // up.
  human->LockDirection = 9;
  human->Hat = -1;
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 0x100 + 20);
  human->Hat = 18000;
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 0x100 + 6);
  EXPECT_EQ(human->bTargetLock, 0) << "the hat ends the lock";
  // The lock is set again because the hat ended it, and the hat is centred so that it cannot
  // choose the view. Only the bad direction is left to act, and view 6 must survive it.
  human->LockDirection = 99;
  human->bTargetLock = 1;
  human->Hat = -1;
  human->UpdateView();
  EXPECT_EQ(human->ViewMode, 0x100 + 6) << "a direction outside the table keeps the view";
}


// A keyboard player has no hat: the plane as built, with no joystick
// message ever read, locks on with X and the cockpit camera turns toward the
// selected enemy wherever it flies round him, and stays on it.
TEST_F(ViewSelectorTest, AKeyboardLockTurnsTheCockpitCameraTowardTheTarget) {
  human->SetOrientation(0, 0, 0);
  human->bPadlock = 0;
  human->bTargetInfo = 1;  // the enemy of side 1 in slot 2
  planes[2]->fSpeed = 500;
  MoveTo(*planes[2], human->vPosition.x + 5000, human->vPosition.y, human->vPosition.z);
  human->HandleKeyCommand(&game, 0);  // the readout selects the enemy before the player presses X
  ASSERT_EQ(human->SelectedPlaneId, 2);
  // Pressed once for the whole table: the lock must hold while the enemy jumps from place to
  // place.
  Press('X');
  const struct {
    const char* where;
    Vec3 at;  // ft from the player, north, east, down
    int32_t view;
  } cases[] = {
      {"ahead", {5000, 0, 0}, 0},          {"right and ahead", {3000, 5000, 0}, 3},
      {"100 deg right", {-870, 4924, 0}, 5}, {"right rear", {-3000, 5000, 0}, 5},
      {"behind", {-5000, 0, 0}, 6},         {"left and ahead", {3000, -5000, 0}, 9},
      {"left rear", {-3000, -5000, 0}, 7},  {"overhead", {0, 0, -5000}, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const Vec3 target{human->vPosition.x + c.at.x, human->vPosition.y + c.at.y, human->vPosition.z + c.at.z};
    MoveTo(*planes[2], target.x, target.y, target.z);
    human->HandleKeyCommand(&game, 0);
    ASSERT_EQ(human->bTargetLock, 1);
    EXPECT_EQ(human->ViewMode, 0x100 + c.view);
    // The camera position and forward vector are read only after the world has run a pass with the
    // new view.
    ASSERT_EQ(world->Execute(), 1);
    // Measured from the camera, not from the plane's own position, since the camera is what has to
    // face the target.
    Vec3 toTarget{target.x - world->vCamPos.x, target.y - world->vCamPos.y, target.z - world->vCamPos.z};
    Vec3Normalize(toTarget, toTarget);
    // A dot product above 0.9 means the target is within about 26 degrees of the centre of the
    // view.
    EXPECT_GT(Vec3Dot(world->vCamForward, toTarget), 0.9f) << "the camera looks at the target";
  }
}

}  // namespace
