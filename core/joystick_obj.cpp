/*
 * Each Execute first empties this process's message queue, reposting raw key messages as control
 * messages, then samples the stick if it is both wanted and present. Keys are therefore forwarded
 * even when no joystick is in use, and within a frame they are posted before the axes and buttons.
 */
#include "core/joystick_obj.h"

#include "core/control_messages.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/raw_input_messages.h"
#include "platform/input/joystick.h"

namespace {

int32_t AsValue(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

CJoystickObj::CJoystickObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, JOYSTICK_PROCESS_ID, 0, RAW_INPUT_MESSAGE_CLASS) {}

int CJoystickObj::Execute() {
  ForwardKeys();
  if (pGame->bJoystickEnabled && pGame->bJoystickPresent) PostJoystick();
  return 1;
}

void CJoystickObj::ForwardKeys() {
  // A message of class 0 ends the loop; ids other than the three below are taken off the queue and
  // dropped.
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    switch (msg.MsgId) {
      // Key down passes on value 1 alone, while key up and character also carry value 2 with its
      // bits unchanged.
      case kRawKeyDown: Post(CONTROL_MESSAGE_CLASS, kControlKeyDown, MessageValue::FromInt(msg.Value1)); break;
      case kRawKeyUp:
        Post(CONTROL_MESSAGE_CLASS, kControlKeyUp, MessageValue::FromInt(msg.Value1),
             MessageValue::FromBits(msg.Value2));
        break;
      case kRawChar:
        Post(CONTROL_MESSAGE_CLASS, kControlChar, MessageValue::FromInt(msg.Value1),
             MessageValue::FromBits(msg.Value2));
        break;
      default: break;
    }
  }
}

void CJoystickObj::PostJoystick() {
  platform::JoystickPosition position;
  // A failed read posts nothing for this frame, not even zeros.
  if (!platform::GetJoystickPosition(position)) return;
  const uint32_t caps = pGame->JoystickCaps.wCaps;
  Post(CONTROL_MESSAGE_CLASS, kControlX, MessageValue::FromInt(AsValue(position.dwXpos)));
  Post(CONTROL_MESSAGE_CLASS, kControlY, MessageValue::FromInt(AsValue(position.dwYpos)));
  if (caps & platform::kJoyCapsHasZ)
    Post(CONTROL_MESSAGE_CLASS, kControlZ, MessageValue::FromInt(AsValue(position.dwZpos)));
  if (caps & platform::kJoyCapsHasR)
    Post(CONTROL_MESSAGE_CLASS, kControlR, MessageValue::FromInt(AsValue(position.dwRpos)));
  // Buttons 0x0003 with hat 9000 (0x2328) give 0x23280003; a hat word of 0x8000 or more makes the
  // posted int32 negative.
  const uint32_t buttonsAndHat = (position.dwButtons & 0xFFFF) | (position.dwPOV & 0xFFFF) << 16;
  Post(CONTROL_MESSAGE_CLASS, kControlButtons, MessageValue::FromInt(AsValue(buttonsAndHat)));
}
