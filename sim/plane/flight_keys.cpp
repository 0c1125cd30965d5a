// Key-down messages of the world's camera object (class 2, id 10): Shift,
// the auto-repeat filter, the view keys and the plain flight keys. The keys
// read with Shift held are in shifted_keys.cpp.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/aircraft_type_table.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/sound_ids.h"
#include "core/training_lessons.h"
#include "render/model/model_instance.h"
#include "platform/input/window_messages.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

// The keys read here, by the platform's names.
using platform::VK_BACK, platform::VK_SHIFT, platform::VK_SPACE;
using platform::VK_PRIOR, platform::VK_NEXT, platform::VK_END, platform::VK_HOME;
using platform::VK_LEFT, platform::VK_UP, platform::VK_RIGHT, platform::VK_DOWN;
using platform::VK_NUMPAD0, platform::VK_ADD, platform::VK_SUBTRACT, platform::VK_DIVIDE;
using platform::VK_F1, platform::VK_F2, platform::VK_F6, platform::VK_F7, platform::VK_F12;

constexpr int32_t kLanNetworkAmmo = 50, kAmmoRefill = 200;
constexpr int32_t kCockpitFamily = 0x100;

// Views of keypad 0..9 (keypad 0 is no view key).
constexpr int32_t kKeypadViews[10] = {-1, 7, 6, 5, 9, 0, 3, 8, 2, 4};

bool LanGameWithoutProgrammer(const CGame& game) {
  return game.IsNetworkGame() && game.bLanGame && !game.bIsProgrammer;
}

void PullTrigger(CPlaneObject& plane) {
  if (!plane.WeaponsAllowed()) return;
  PostSound(plane, kTriggerSound);
  plane.TriggerLamp = 1;
  if (plane.nAmmo != 0 && !plane.bTimeAccel) plane.bTrigger = 1;
}

void ToggleCanopy(CPlaneObject& plane) {
  if (AircraftTypeEntry(plane.nAircraftType).Canopy == kFixedCanopy) {
    QueueMessage(plane, kMsgCanopyRefused);
    return;
  }
  if (!plane.bCanopyOpen) {
    if (plane.pModel && plane.pModel->HasVariant(1)) {
      plane.pModel->SelectVariant(1);
      plane.bCanopyOpen = 1;
    }
    if (plane.CanopyLamp == 0) PostSound(plane, kCanopyOpenSound);
  } else {
    plane.bCanopyOpen = 0;
    if (plane.pModel) plane.pModel->SelectVariant(0);
    if (plane.CanopyLamp == 1) PostSound(plane, kCanopyCloseSound);
  }
}

void ToggleIndicatedSpeed(CPlaneObject& plane) {
  plane.bIndicatedSpeed = !plane.bIndicatedSpeed;
  QueueMessage(plane, plane.bIndicatedSpeed ? kMsgAirspeedIndicated : kMsgAirspeedTrue);
}

// Removes the model parts of `count` stores numbered from `firstPart`.
void RemoveStoreParts(CPlaneObject& plane, int32_t firstPart, int32_t count) {
  if (!plane.pModel) return;
  for (int32_t k = 0; k < count; ++k) plane.pModel->RemovePart(firstPart + k);
}

// Every store goes: tanks, then the rockets and bombs pair by pair, then
// the napalm. Each release loop runs at most once per store it started
// with, whether or not the release takes the store off.
void Jettison(CPlaneObject& plane) {
  if (plane.bOnGround || !plane.bJettisonArmed || plane.bTimeAccel) return;
  const float t = float(plane.pExecuteList->FrameTime);
  PostSound(plane, kClickSound);
  plane.fExtFuel = 0;
  RemoveStoreParts(plane, 32, plane.nNapalm);
  RemoveStoreParts(plane, 34, plane.nBombs);
  RemoveStoreParts(plane, 30, plane.nDropTanks);
  RemoveStoreParts(plane, 20, plane.nRockets);
  plane.DropTanks();
  for (int32_t left = plane.nRockets; plane.nRockets > 0 && left > 0; --left) {
    plane.fLastFireTime = t - 1;
    plane.FireRockets(1);
  }
  for (int32_t left = plane.nBombs; plane.nBombs > 0 && left > 0; --left) {
    plane.fLastFireTime = t - 1;
    plane.ReleaseBombs();
  }
  plane.fLastFireTime = t - 1;
  plane.ReleaseNapalm();
}

// The cockpit tells the pitch trim's step and where it now stands, so a
// press that swung it far shows at once: "Pitch trim +0.30: 0.45 nose up".
void TellPitchTrim(CPlaneObject& plane, float step) {
  const float trim = plane.fPitchTrim;
  char text[CPlaneObject::kOverlayMsgLength];
  if (std::fabs(trim) < 0.005f) {
    std::snprintf(text, sizeof text, "Pitch trim %+.2f: centred", double(step));
  } else {
    std::snprintf(text, sizeof text, "Pitch trim %+.2f: %.2f nose %s", double(step), double(std::fabs(trim)),
                  trim > 0 ? "up" : "down");
  }
  plane.QueueOverlayMsg(text);
}

// What a press of T adds to the pitch trim: a joystick's present deflection,
// which its pilot holds where he wants it; while the arrow keys move the
// stick, whose deflection the aircraft's answer decides from moment to
// moment, a tenth the stick's way, so that each press trims the same.
float PitchTrimStep(const CPlaneObject& plane) {
  constexpr float kKeysStep = 0.1f;
  constexpr float kCentred = 0.02f;
  const float deflection = plane.fStickY - plane.fTrimStickY;
  if (!KeysMovePitchStick(plane)) return deflection;
  return std::fabs(deflection) < kCentred ? 0.0f : std::copysign(kKeysStep, deflection);
}

void Trim(CPlaneObject& plane) {
  const float pitchBefore = plane.fPitchTrim;
  constexpr float kLimit = kPitchTrimLimit;
  plane.fRollTrim = std::clamp(plane.fRollTrim + plane.fStickX - plane.fTrimRequest, -0.5f, 0.5f);
  plane.fPitchTrim = std::clamp(plane.fPitchTrim + PitchTrimStep(plane), -kLimit, kLimit);
  plane.fYawTrim = std::clamp(plane.fYawTrim + plane.fRudder - plane.fTrimRudder, -0.5f, 0.5f);
  TellPitchTrim(plane, plane.fPitchTrim - pitchBefore);
}

void RequestJump(CPlaneObject& plane) {
  const CGame& game = *plane.pGame;
  if (game.IsNetworkGame() && !game.bIsProgrammer) return;
  const GameModeId mode = game.GameMode;
  const LessonKindFacts* lesson = LessonKindOfMode(mode);
  if (lesson ? !lesson->MayJump : mode != kCareerMode && mode != kTestFlightMode) return;
  plane.bWarpRequest = 1;
}

void ToggleAutopilot(CPlaneObject& plane) {
  if (LanGameWithoutProgrammer(*plane.pGame)) return;
  if (plane.fAutopilot < 1.0f) {
    if (plane.bAltitudeHold > 0) {
      plane.bAltitudeHold = 0;
      QueueMessage(plane, kMsgAltitudeHoldOff);
    }
    plane.fAutopilot = 1.0f;
    QueueMessage(plane, kMsgAutopilotOn);
  } else {
    plane.fAutopilot = 0;
    QueueMessage(plane, kMsgAutopilotOff);
  }
}

void ToggleExternalMap(CPlaneObject& plane) {
  plane.bExternalMap = 0;
  if (plane.bExternalTarget) {
    plane.pViewTarget = &plane;
    plane.View = int16_t(plane.ReturnView);
    plane.bExternalTarget = 0;
  } else {
    plane.bExternalTarget = 1;
    plane.View = 10;
  }
}

void ReadFlightKey(CPlaneObject& plane, int32_t key) {
  if (key >= '1' && key <= '9') {
    plane.fThrottle = float(key - '0') * 0.1f;
    return;
  }
  if (key >= VK_F7 && key <= VK_F12) {
    SendWingmanCommand(plane, key);
    return;
  }
  switch (key) {
    case '0': plane.fThrottle = 1.0f; break;
    case VK_ADD: plane.fThrottle = std::min(plane.fThrottle + 0.1f, 1.0f); break;
    case VK_SUBTRACT: plane.fThrottle = std::max(plane.fThrottle - 0.1f, 0.0f); break;
    case VK_BACK: ReleaseArmedStores(plane, plane.WeaponsAllowed() != 0); break;
    case VK_SPACE: PullTrigger(plane); break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: PressStickKey(plane, key); break;
    case 'X': ToggleTargetLock(plane); break;
    case 'R':
      if (plane.pGame->IsNetworkGame() && plane.pGame->bLanGame && plane.nAmmo < kLanNetworkAmmo) {
        plane.nAmmo += kAmmoRefill;
      }
      break;
    case 'C': ToggleCanopy(plane); break;
    case 'K': ToggleIndicatedSpeed(plane); break;
    case 'G': GearDown(plane); break;
    case 'F':
      if (!plane.bHydraulicsLost) FlapsDown(plane);
      break;
    case 'B': ToggleBrakes(plane); break;
    case 'J': Jettison(plane); break;
    case 'S':
      PostSound(plane, kClickSound);
      plane.SelectorState = (plane.SelectorState + 1) % 3;
      break;
    case 'T': Trim(plane); break;
    case 'A': ToggleAltitudeHold(plane, true); break;
    case 'Z': RequestJump(plane); break;
    case 'V': ToggleAutopilot(plane); break;
    case 'M': ToggleExternalMap(plane); break;
    case 'L': plane.pLeader = plane.pFlightLeader; break;
    case 'D': plane.bPadlock = !plane.bPadlock; break;
    case 'N': plane.bNextTarget = 1; break;
    case 'I': plane.bTargetInfo = !plane.bTargetInfo; break;
    case 'O':
      if (!(plane.ViewMode & kCockpitFamily)) plane.bSpeedReadout = !plane.bSpeedReadout;
      break;
    default: break;
  }
}

// Page Up and Page Down toggle between their view and the one to return to.
void ToggleView(CPlaneObject& plane, int32_t key, int16_t view) {
  plane.View = plane.PrevView == view ? int16_t(plane.ReturnView) : view;
  plane.pViewTarget = &plane;
  plane.bExternalTarget = 0;
  plane.LastKey = key;
}

// The view of a plain view key and whether it brings the camera back to
// this plane; -1 for any other key.
int32_t ViewOfKey(int32_t key, bool& ownCamera) {
  ownCamera = key == VK_END || key == VK_HOME || key == VK_F1;
  if (key == VK_END) return 1;
  if (key == VK_HOME || key == VK_F1) return 0;
  if (key >= VK_NUMPAD0 + 1 && key <= VK_NUMPAD0 + 9) return kKeypadViews[key - VK_NUMPAD0];
  if (key == VK_DIVIDE) return 20;
  if (key >= VK_F2 && key <= VK_F6) return 12 + key - VK_F2;
  return -1;
}

}  // namespace

bool ReadViewKey(CPlaneObject& plane, int32_t key) {
  if (key == VK_PRIOR || key == VK_NEXT) {
    ToggleView(plane, key, key == VK_PRIOR ? 11 : 10);
    return true;
  }
  bool ownCamera = false;
  const int32_t view = ViewOfKey(key, ownCamera);
  if (view < 0) return false;
  plane.View = int16_t(view);
  if (ownCamera) plane.pViewTarget = &plane;
  plane.bExternalTarget = 0;
  plane.PrevView = plane.View;
  return true;
}

void ReadKeyDown(CPlaneObject& plane, int32_t key) {
  if (key == VK_SHIFT) {
    plane.bShift = 1;
    return;
  }
  if (key == plane.LastKey) return;
  if (plane.bShift) {
    ReadShiftedKey(plane, key);
    return;
  }
  if (ReadViewKey(plane, key)) return;
  ReadFlightKey(plane, key);
  plane.LastKey = key;
}
