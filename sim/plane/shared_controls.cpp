// Actions that the keyboard, the joystick commands and the wingman keys
// share: cockpit messages, slot look-up, target lock, altitude hold, gear,
// flaps, brakes, join, store release and the wingman commands.

#include <cstring>
#include <optional>

#include "core/ai_commands.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "render/world/world.h"
#include "sim/plane/ai_pilot.h"
#include "platform/input/window_messages.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

// The same text is queued and then compared with the message lines, so both uses must share this
// constant; a copy that differed by a letter would let the message pile up.
constexpr const char* kNoTargetText = "No target selected";

// One row per function key, picked by the key's distance from F7. An empty sound makes the order
// silent, as for the trail and echelon orders.
struct WingmanCommand {
  int32_t command;     // AI command id
  std::optional<SoundId> sideZero;    // the call for side 0
  std::optional<SoundId> otherSides;  // the call for the other sides
};

// F7..F12.
constexpr WingmanCommand kWingmanCommands[6] = {
    {kGoHome, kGoHomeCall, kGoHomeCallOtherSide},
    {kAttackOrder, kAttackCall, kAttackCallOtherSide},
    {kRejoinOrder, kRejoinCall, kRejoinCallOtherSide},
    {kTrail, {}, {}},
    {kEchelonRight, {}, {}},
    {kEchelonLeft, {}, {}},
};

}  // namespace

// An index outside the overlay table is ignored, so callers need not check it first.
void QueueMessage(CPlaneObject& plane, int32_t n) {
  if (n < 0 || n >= CPlaneObject::kNumOverlayMsgs) return;
  plane.QueueOverlayMsg(plane.OverlayMsgs[n]);
}

// Null has several meanings here: no AI pilot to hold the slot table, a slot outside it, or an
// empty entry. Callers must test the result before using it.
CPlaneObject* SlotPlane(const CPlaneObject& plane, int32_t slot) {
  if (!plane.pAIPilot || slot < 0 || slot >= CAIPilot::kNumSlots) return nullptr;
  return plane.pAIPilot->apSlotPlane[slot];
}

// With no aircraft selected there is nothing to lock: the lock stays off
// and the cockpit says so, once while those words are still on screen.
void ToggleTargetLock(CPlaneObject& plane) {
  // Only switching the lock on needs a selection; a lock that is already on can be released even
  // when no aircraft is selected.
  if (!plane.bTargetLock && plane.SelectedPlaneId == -1) {
    if (std::strcmp(plane.MsgLine1, kNoTargetText) != 0 && std::strcmp(plane.MsgLine2, kNoTargetText) != 0) {
      plane.QueueOverlayMsg(kNoTargetText);
    }
    return;
  }
  plane.bTargetLock = !plane.bTargetLock;
  QueueMessage(plane, plane.bTargetLock ? kMsgTargetLockOn : kMsgTargetLockOff);
  // The old target is forgotten on switching either way. FollowLockedTarget fills the field again
  // from the selected aircraft.
  plane.LockedTarget = -1;
}

// Altitude hold and autopilot exclude each other: switching the hold on clears the autopilot here,
// and SetAutopilotLevel clears the hold in turn.
void ToggleAltitudeHold(CPlaneObject& plane, bool centreSticks) {
  plane.bAltitudeHold = !plane.bAltitudeHold;
  if (!plane.bAltitudeHold) {
    QueueMessage(plane, kMsgAltitudeHoldOff);
    return;
  }
  if (centreSticks) plane.fStickY = plane.fStickX = 0;
  if (plane.fAutopilot > 0) {
    plane.fAutopilot = 0;
    QueueMessage(plane, kMsgAutopilotOff);
  }
  // The hold captures the height, heading and pitch trim of this moment. Its integral starts from
  // the present trim rather than from zero.
  float roll, pitch, heading;
  plane.GetAttitude(roll, pitch, heading);
  plane.fHoldZ = plane.vPosition.z;
  plane.fHoldIntegral = plane.fPitchTrim;
  plane.fHoldHeading = heading;
  QueueMessage(plane, kMsgAltitudeHoldOn);
}

// The request is recorded even when the gear cannot answer it. Movement starts only from fully
// down (exactly 1) with nothing in motion, so gear in transit is not reversed.
void GearUp(CPlaneObject& plane) {
  plane.bGearRequest = 0;
  if (plane.bGearMoving || plane.fGear != 1.0f) return;
  PostSound(plane, kGearUpSound);
  plane.bGearMoving = 1;
  plane.fGearDirection = -1.0f;
}

// Mirror of GearUp: movement starts only from fully up (exactly 0), and the request is recorded in
// any case.
void GearDown(CPlaneObject& plane) {
  plane.bGearRequest = 1;
  if (plane.bGearMoving || plane.fGear != 0.0f) return;
  PostSound(plane, kGearDownSound);
  plane.bGearMoving = 1;
  plane.fGearDirection = 1.0f;
}

// One notch is half the travel, held at 0: 1.0 goes to 0.5, and 0.3 goes to 0. The sound is tested
// before the change, so flaps already up stay silent.
void FlapsUp(CPlaneObject& plane) {
  if (plane.fFlaps > 0) PostSound(plane, kFlapsUpSound);
  plane.fFlaps = plane.fFlaps - 0.5f < 0 ? 0.0f : plane.fFlaps - 0.5f;
}

// One notch down, held at 1: 0.7 goes to 1.0 and not to 1.2. Flaps already fully down make no
// sound.
void FlapsDown(CPlaneObject& plane) {
  if (plane.fFlaps < 1.0f) PostSound(plane, kFlapsDownSound);
  plane.fFlaps = plane.fFlaps + 0.5f > 1.0f ? 1.0f : plane.fFlaps + 0.5f;
}

void ToggleBrakes(CPlaneObject& plane) { plane.fBrakes = plane.fBrakes == 0 ? 1.0f : 0.0f; }

void JoinSelectedPlane(CPlaneObject& plane) {
  if (plane.SelectedPlaneId == -1) return;
  ObjectListNode* list = plane.pWorld->GetObjectsOfKind(kKindAircraft);
  for (ObjectListNode* node = list; node; node = node->pNext) {
    auto* other = static_cast<CPlaneObject*>(node->pObject);
    // The search ends at the first aircraft with the selected id, whatever its side; one of
    // another side leaves the present leader in place. Leaving by break rather than return lets
    // the list be freed below.
    if (other->nPlaneId != plane.SelectedPlaneId) continue;
    if (other->nSide == plane.nSide) plane.pLeader = other;
    break;
  }
  CWorld::FreeObjectList(&list);
}

// bombsAllowed holds back bombs and napalm but not the tanks; time acceleration blocks both
// groups. Dropping the tanks also empties the external fuel.
void ReleaseArmedStores(CPlaneObject& plane, bool bombsAllowed) {
  if (bombsAllowed && plane.bBombsArmed && !plane.bTimeAccel) {
    plane.ReleaseBombs();
    plane.ReleaseNapalm();
  }
  if (plane.bTanksArmed && !plane.bTimeAccel) {
    plane.DropTanks();
    plane.fExtFuel = 0;
  }
}

void SendWingmanCommand(CPlaneObject& plane, int32_t key) {
  const CGame& game = *plane.pGame;
  // An even wing number commands nobody. An odd one commands the next flight position: 1 orders 2,
  // and 3 orders 4.
  if (game.bTraining || game.GameMode == kCustomCombatMode || plane.WingNumber % 2 == 0) return;
  // The key must be F7 to F12, since it indexes the table unchecked: F9 gives row 2, the rejoin
  // order.
  const WingmanCommand& command = kWingmanCommands[key - platform::VK_F7];
  for (int32_t slot = 0; slot < CAIPilot::kNumSlots; ++slot) {
    const CPlaneObject* wingman = SlotPlane(plane, slot);
    if (!wingman || wingman->FlightPosition != plane.WingNumber + 1 || wingman->bRemoved) continue;
    plane.Post(AI_COMMAND_MESSAGE_CLASS, command.command, MessageValue::FromInt(wingman->nPlaneId));
    const std::optional<SoundId> sound = plane.nSide == 0 ? command.sideZero : command.otherSides;
    if (sound) PostSound(plane, *sound);
    // The order goes to the first matching aircraft and the search stops. With no such wingman,
    // neither the message nor the call is sent.
    return;
  }
}
