// Key-down messages read while Shift is held: formation slots, autopilot
// levels, join, target cycling, flaps up, the store switches and gear up;
// then the programmer's keys.

#include "core/game.h"
#include "core/mission_slots.h"
#include "core/sound_ids.h"
#include "render/model/visual_instance.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

// CycleTarget writes this to both View and PrevView, so a later return from the target camera
// comes back to it.
constexpr int32_t kTargetView = 12;
constexpr float kProgrammerLift = 5000.0f;

// nFormationSlot of the keys 1..5 and fAutopilot of the keys 6..9.
constexpr int32_t kFormationSlots[5] = {1, 0, 2, 4, 3};
// Indexed by the key's distance from '6': '6' gives a quarter and '9' gives the full level.
constexpr float kAutopilotLevels[4] = {0.25f, 0.5f, 0.75f, 1.0f};

// In a LAN network game only the programmer may set the autopilot. Altitude hold is switched off
// with its own message, because the two must not run together.
void SetAutopilotLevel(CPlaneObject& plane, float level) {
  const CGame& game = *plane.pGame;
  if (game.IsNetworkGame() && game.bLanGame && !game.bIsProgrammer) return;
  plane.fAutopilot = level;
  if (plane.bAltitudeHold > 0) {
    plane.bAltitudeHold = 0;
    QueueMessage(plane, kMsgAltitudeHoldOff);
  }
  plane.fControlMode = 3.0f;
  QueueMessage(plane, kMsgAutopilotOn);
}

// The next slot after TargetIndex holding another aircraft (for the
// programmer also a removed one); gives up after the second wrap.
CPlaneObject* NextTarget(CPlaneObject& plane, bool takeRemoved) {
  // The search starts just after the current index, so the first wrap may come before the lower
  // slots were seen. Going on until the second wrap covers the whole table once more; then the
  // index rests at 0 and null is returned.
  for (int32_t wraps = 0;;) {
    if (++plane.TargetIndex >= kNumMissionSlots) {
      plane.TargetIndex = 0;
      if (++wraps == 2) return nullptr;
    }
    CPlaneObject* other = SlotPlane(plane, plane.TargetIndex);
    if (other && other != &plane && (takeRemoved || !other->bRemoved)) return other;
  }
}

// In a network game only the programmer may cycle targets.
void CycleTarget(CPlaneObject& plane) {
  const CGame& game = *plane.pGame;
  if (game.IsNetworkGame() && !game.bIsProgrammer) return;
  // This advances TargetIndex even when the test below leaves the view alone, as it does for a
  // programmer who has the target camera on.
  CPlaneObject* target = NextTarget(plane, game.bIsProgrammer != 0);
  if (target && !(game.bIsProgrammer && plane.bExternalTarget)) {
    plane.View = plane.PrevView = kTargetView;
    plane.pViewTarget = target;
    plane.bExternalTarget = 0;
    if (plane.pVisual) plane.pVisual->visible = 1;
  }
  // A held lock is released whether or not another target was found.
  if (plane.bTargetLock) {
    plane.QueueOverlayMsg("Target Lock OFF");
    plane.bTargetLock = 0;
    plane.LockedTarget = -1;
  }
}

// The armed flag takes the lamp's value before the flip, so the two end up opposite: lamp 1 gives
// armed 1 and lamp 0. Swapping the two assignments would invert the switch.
void FlipTankSwitch(CPlaneObject& plane) {
  if (plane.bOnGround) return;
  PostSound(plane, kClickSound);
  plane.bTanksArmed = plane.TankSwitchLamp;
  plane.TankSwitchLamp = !plane.TankSwitchLamp;
}

// The keys that act only in the air.
void ReadAirborneShiftedKey(CPlaneObject& plane, int32_t key) {
  if (plane.bOnGround) return;
  switch (key) {
    case 'G':
      if (!plane.bHydraulicsLost) GearUp(plane);
      break;
    case 'B':
      if (!plane.WeaponsAllowed()) break;
      PostSound(plane, kClickSound);
      // As with the tank switch, the flag takes the lamp's old value, so the order of these two
      // lines matters.
      plane.bBombsArmed = plane.BombSwitchLamp;
      plane.BombSwitchLamp = !plane.BombSwitchLamp;
      break;
    case 'J':
      PostSound(plane, kClickSound);
      // Here the lamp flips first and the flag copies the result, so lamp and flag agree, unlike
      // the bomb and tank switches.
      plane.JettisonSwitchLamp = !plane.JettisonSwitchLamp;
      plane.bJettisonArmed = plane.JettisonSwitchLamp;
      break;
    case 'R':
      PostSound(plane, kClickSound);
      plane.RocketSwitchLamp = !plane.RocketSwitchLamp;
      plane.bRocketsArmed = plane.RocketSwitchLamp;
      // Kept as the exact opposite of the armed flag, so both must be written together.
      plane.bRocketsDeselected = !plane.RocketSwitchLamp;
      break;
    default: break;
  }
}

// Switching on changes View but leaves PrevView alone; that is what lets switching off restore the
// earlier view. Switching off also points the view back at the own aircraft.
void ToggleTargetCamera(CPlaneObject& plane) {
  if (plane.bExternalTarget) {
    plane.pViewTarget = &plane;
    plane.View = plane.PrevView;
    plane.bExternalTarget = 0;
    plane.bExternalMap = 0;
  } else {
    plane.bExternalMap = 1;
    plane.bExternalTarget = 1;
    plane.View = 10;
  }
}

void ReadProgrammerKey(CPlaneObject& plane, int32_t key) {
  switch (key) {
    case 'A': LiftPlane(plane, kProgrammerLift); break;
    case 'M': ToggleTargetCamera(plane); break;
    case 'D':
      // Each value toggles by itself: exactly 0 becomes 1, and anything else becomes 0. With
      // damage 0.4 and control damage 0, one press gives 0 and 1.
      plane.fDamage = plane.fDamage == 0 ? 1.0f : 0.0f;
      plane.fControlDamage = plane.fControlDamage == 0 ? 1.0f : 0.0f;
      break;
    case 'T':
      // The present stick and rudder positions are stored as trim inputs; the roll trim takes the
      // stick's X with its sign reversed.
      plane.fRollTrim = -plane.fStickX;
      plane.fTrimRequest = plane.fStickX;
      plane.fTrimStickY = plane.fStickY;
      plane.fTrimRudder = plane.fRudder;
      break;
    default: return;
  }
  plane.LastKey = key;
}

}  // namespace

// Digits are handled by range, then the keys valid anywhere, and what remains goes to the airborne
// keys, which do nothing on the ground. LastKey is recorded even for a key without an action.
void ReadShiftedKey(CPlaneObject& plane, int32_t key) {
  if (key >= '1' && key <= '5') {
    // '1' is index 0 and gives slot 1; '4' is index 3 and gives slot 4.
    plane.nFormationSlot = kFormationSlots[key - '1'];
  } else if (key >= '6' && key <= '9') {
    SetAutopilotLevel(plane, kAutopilotLevels[key - '6']);
  } else {
    switch (key) {
      case 'X': QueueMessage(plane, kMsgTargetLockOff); break;
      case 'L': JoinSelectedPlane(plane); break;
      case 'I': CycleTarget(plane); break;
      case 'F':
        if (!plane.bHydraulicsLost) FlapsUp(plane);
        break;
      case 'T': FlipTankSwitch(plane); break;
      default: ReadAirborneShiftedKey(plane, key); break;
    }
  }
  plane.LastKey = key;
  // Read in addition to the keys above, so for the programmer 'T' both flips the tank switch and
  // stores the trims.
  if (plane.pGame->bIsProgrammer) ReadProgrammerKey(plane, key);
}
