// The joystick's flight commands: the button word of the frame picks one of
// 25 commands through the game's joystick map; then the guns, the radio
// readout, the target lock and marker, and the view selector.

#include "core/game.h"
#include "core/game_mode.h"
#include "core/mission_slots.h"
#include "core/sound_ids.h"
#include "core/training_lessons.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_world.h"
#include "sim/plane/target_lock.h"

namespace {

// The values are the codes held in the game's joystick map, so the order matters: kFire is 1 and
// kRelease 25. Code 0 is no command.
enum Command : int32_t {
  kFire = 1, kTargetLock, kTankSwitch, kBombSwitch, kRocketSwitch, kJettisonSwitch, kSelector, kBailOut,
  kOutsideView, kRearView, kJump, kJoin, kRejoin, kNextAircraft, kGearUp, kGearDown, kFlapsUp, kFlapsDown,
  kCanopy, kAutopilot, kPadlock, kBrakes, kAltitudeHold, kTargetInfo, kRelease,
};

void Click(CPlaneObject& plane) { PostSound(plane, kClickSound); }

// Runs on every frame the button is held, unlike the other commands. LastCommand still holds the
// previous frame's code here, so the sound is posted only on the first frame of a press.
void Fire(CPlaneObject& plane) {
  if (plane.LastCommand != kFire) PostSound(plane, kTriggerSound);
  if (!plane.WeaponsAllowed()) return;
  if (plane.nAmmo != 0 && !plane.bTimeAccel) plane.bTrigger = plane.TriggerLamp && plane.bRocketsDeselected;
  if (plane.bRocketsArmed && !plane.bTimeAccel) plane.FireRockets(0);
}

// The next slot after the selected one that holds an aircraft; the
// selection stays when no other slot holds one.
void SelectNextAircraft(CPlaneObject& plane) {
  if (HumanPlaneOf(plane.pWorld) != &plane) {
    Click(plane);
    return;
  }
  // Slots wrap round: with 14 selected the search tries 15, then 0, and ends at 14 itself. With
  // nothing selected (-1) it starts at slot 0.
  for (int32_t step = 1; step <= kNumMissionSlots; ++step) {
    const int32_t slot = ((plane.SelectedPlaneId < 0 ? -1 : plane.SelectedPlaneId) + step) % kNumMissionSlots;
    if (CPlaneObject* next = SlotPlane(plane, slot)) {
      plane.SelectedPlaneId = slot;
      plane.pViewTarget = next;
      break;
    }
  }
  Click(plane);
}

// A fAutopilot below 1, fractions included, counts as off and goes to full. Altitude hold is
// dropped on engaging, so the two don't run together. Both directions set fControlMode to 3.
void ToggleAutopilot(CPlaneObject& plane) {
  if (!plane.bHuman || plane.bOnGround) return;
  if (plane.fAutopilot < 1.0f) {
    plane.fAutopilot = 1.0f;
    if (plane.bAltitudeHold) {
      plane.bAltitudeHold = 0;
      QueueMessage(plane, kMsgAltitudeHoldOff);
    }
    QueueMessage(plane, kMsgAutopilotOn);
  } else if (plane.fAutopilot > 0) {
    plane.fAutopilot = 0;
    QueueMessage(plane, kMsgAutopilotOff);
  }
  plane.fControlMode = 3.0f;
  Click(plane);
}

// The store switches act only in the air; bombs and rockets only where
// weapons are allowed.
void FlipStoreSwitch(CPlaneObject& plane, int32_t command) {
  if (plane.bOnGround) return;
  const bool weapons = plane.WeaponsAllowed() != 0;
  switch (command) {
    case kTankSwitch:
      plane.TankSwitchLamp = !plane.TankSwitchLamp;
      plane.bTanksArmed = !plane.TankSwitchLamp;
      break;
    case kBombSwitch:
      if (!weapons) return;
      plane.BombSwitchLamp = !plane.BombSwitchLamp;
      plane.bBombsArmed = !plane.bBombsArmed;
      break;
    case kRocketSwitch:
      if (!weapons) return;
      plane.RocketSwitchLamp = !plane.RocketSwitchLamp;
      plane.bRocketsArmed = !plane.bRocketsArmed;
      plane.bRocketsDeselected = !plane.bRocketsDeselected;
      break;
    default:
      plane.JettisonSwitchLamp = !plane.JettisonSwitchLamp;
      plane.bJettisonArmed = plane.JettisonSwitchLamp;
      break;
  }
  Click(plane);
}

// The click is decided before the release, from the bomb switch as it stood at the press.
// ReleaseArmedStores is called even when bombs are barred, and learns that from its second
// argument.
void Release(CPlaneObject& plane) {
  const bool bombs = plane.WeaponsAllowed() && !plane.bOnGround;
  if (bombs && plane.bBombsArmed && !plane.bTimeAccel) Click(plane);
  ReleaseArmedStores(plane, bombs);
}

void RunCommand(CPlaneObject& plane, int32_t code) {
  switch (code) {
    case kFire: Fire(plane); break;
    case kTargetLock: ToggleTargetLock(plane); break;
    case kTankSwitch: case kBombSwitch: case kRocketSwitch: case kJettisonSwitch: FlipStoreSwitch(plane, code); break;
    // Steps 0, 1, 2 and back to 0.
    case kSelector:
      plane.SelectorState = (plane.SelectorState + 1) % 3;
      Click(plane);
      break;
    case kBailOut: plane.bBailOutRequest = !plane.bBailOutRequest; break;
    case kOutsideView: plane.View = plane.View == 10 ? 0 : 10; break;
    case kRearView: plane.View = 1; break;
    case kJump: plane.bWarpRequest = 1; break;
    case kJoin:
      JoinSelectedPlane(plane);
      Click(plane);
      break;
    case kRejoin:
      plane.pLeader = plane.pFlightLeader;
      Click(plane);
      break;
    case kNextAircraft: SelectNextAircraft(plane); break;
    case kGearUp: GearUp(plane); break;
    case kGearDown: GearDown(plane); break;
    case kFlapsUp: FlapsUp(plane); break;
    case kFlapsDown: FlapsDown(plane); break;
    case kCanopy: plane.bCanopyOpen = 1; break;
    case kAutopilot: ToggleAutopilot(plane); break;
    case kPadlock:
      plane.bPadlock = !plane.bPadlock;
      Click(plane);
      break;
    case kBrakes:
      ToggleBrakes(plane);
      Click(plane);
      break;
    case kAltitudeHold:
      ToggleAltitudeHold(plane, false);
      // Clicks only when the hold is on after the toggle, so switching it off, or a refusal, makes
      // no click here.
      if (plane.bAltitudeHold) Click(plane);
      break;
    case kTargetInfo:
      plane.bTargetInfo = !plane.bTargetInfo;
      Click(plane);
      break;
    case kRelease: Release(plane); break;
    default: break;
  }
}

// The command of a button word; button words beyond the map select none.
int32_t CommandOf(const CGame& game, int16_t buttons) {
  // The word is signed, so one with its top bit set is negative and needs the lower test before it
  // can index the map.
  return buttons >= 0 && buttons < CGame::kJoystickMapSize ? game.JoystickMap[size_t(buttons)] : 0;
}

}  // namespace

// A mode that is no lesson has no facts and allows weapons; only a lesson that is not armed
// forbids them.
int CPlaneObject::WeaponsAllowed() const {
  const LessonKindFacts* lesson = LessonKindOfMode(pGame->GameMode);
  return !lesson || lesson->Armed ? 1 : 0;
}

void CPlaneObject::HandleKeyCommand(CGame* game, int16_t buttons) {
  const int32_t code = CommandOf(*game, buttons);
  // A held button runs its command once, or toggles would flip every frame; kFire alone repeats.
  // Letting go of fire still enters here, because LastCommand is kFire, and clears the trigger. An
  // idle stick whose command stays the same does not enter, so it leaves alone a trigger pulled
  // from the keyboard.
  if (code != LastCommand || LastCommand == kFire) {
    if (buttons == 0) bTrigger = 0;
    RunCommand(*this, code);
  }
  FireGuns(game, bTrigger);
  if (HumanPlaneOf(pWorld) == this) UpdateRadioReadout();
  if (!bTargetLock) LockedTarget = -1;
  // The padlock and the target lock exclude each other, and a lock needs a selected plane. This
  // comes before the two calls below so that they act on the settled state.
  if (bPadlock || SelectedPlaneId == -1) bTargetLock = 0;
  if (bHuman && bTargetLock) FollowLockedTarget(*this);
  if (bHuman && !bPadlock && SelectedPlaneId != -1) PlaceTargetMarker(*this);
  UpdateView();
  // Stored last, since both the repeat test and Fire compare against the previous frame's command.
  LastCommand = code;
}
