// The plane's inbox, read first in every frame: joystick axes and buttons,
// nav-point jumps, characters and keys (class 2), AI commands (0x10),
// finished streamed sounds (0x4000) and network messages (0x40000).

#include <cmath>

#include "core/control_messages.h"
#include "core/flight_event_messages.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "render/world/world.h"
#include "platform/input/window_messages.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/force_feedback_monitor.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr float kStickOverride = 0.75f;
constexpr float kAxisScale = 1.0f / 65536.0f;

// An axis position 0..65535 as -1..1.
float AxisValue(int32_t v) { return float(v) * kAxisScale * 2 - 1; }

bool AxesAccepted(const CPlaneObject& plane) {
  return !plane.bInputBlocked && plane.fControlMode >= 1.0f && !plane.bInputLocked;
}

// A full stick deflection takes the autopilot off.
void OverrideAutopilot(CPlaneObject& plane, float stick) {
  // The test is strict, so an axis overrides below 8192 or above 57344, which map to -0.75 and
  // 0.75. Requiring an active autopilot keeps the message from repeating while the stick stays
  // over.
  if ((stick > kStickOverride || stick < -kStickOverride) && plane.fAutopilot > 0) {
    plane.fAutopilot = 0;
    QueueMessage(plane, kMsgAutopilotOff);
  }
}

void ReadButtons(CPlaneObject& plane, int32_t word) {
  if (plane.bInputBlocked) return;
  // The low 16 bits are the buttons and the high 16 the hat: 0x00020005 gives buttons 5 and hat 2.
  // PrevHat must be saved before LastHat is overwritten.
  plane.Buttons = int16_t(word & 0xFFFF);
  plane.PrevHat = plane.LastHat;
  plane.Hat = plane.LastHat = int16_t(uint32_t(word) >> 16);
}

void ReadKeyUp(CPlaneObject& plane, int32_t key, float shift) {
  if (key == platform::VK_SPACE) plane.bTrigger = 0;
  // The release of any key also clears Shift when the message says Shift is up, so a missed Shift
  // release does not leave it held.
  if (key == platform::VK_SHIFT || shift == 0.0f) plane.bShift = 0;
  ReleaseStickKey(plane, key);
  plane.LastKey = 0;
}

void ReadControl(CPlaneObject& plane, const ProcessMsg& m) {
  const bool camera = plane.pWorld->pCameraObject == &plane;
  switch (m.MsgId) {
    case kControlX:
      if (AxesAccepted(plane)) plane.fStickX = AxisValue(m.Value1);
      OverrideAutopilot(plane, plane.fStickX);
      break;
    case kControlY:
      if (AxesAccepted(plane)) plane.fStickY = AxisValue(m.Value1);
      OverrideAutopilot(plane, plane.fStickY);
      break;
    case kControlZ:
      // The throttle axis runs backwards: 0 is full throttle and 65535 almost none.
      if (AxesAccepted(plane)) plane.fThrottle = 1 - float(m.Value1) * kAxisScale;
      break;
    case kControlR:
      if (AxesAccepted(plane)) plane.fRudder = std::fmin(AxisValue(m.Value1), 1.0f);
      // Without a rudder axis the value just read is replaced by half the roll stick, so a stick
      // of 0.6 gives a rudder of 0.3.
      if (!plane.pGame->bRudderAxis && !plane.bInputBlocked) plane.fRudder = 0.5f * plane.fStickX;
      break;
    case kControlButtons: ReadButtons(plane, m.Value1); break;
    case kJumpToNavPoint:
      // A NaN or infinite Value2 cancels the jump; otherwise only Value1 is passed on.
      if (std::isfinite(ValueToFloat(m.Value2))) plane.WarpToNavPoint(m.Value1);
      break;
    case kControlChar:
      if (camera) ReadCharacter(plane, m.Value1);
      break;
    case kControlKeyDown:
      if (camera) ReadKeyDown(plane, m.Value1);
      break;
    // Unlike key-downs, releases are read for a plane that is not the camera object too, so a key
    // held while the camera moves on is still let go.
    case kControlKeyUp: ReadKeyUp(plane, m.Value1, ValueToFloat(m.Value2)); break;
    default: break;
  }
}

// Flaps fully up and the gear at either end give the stick a thump.
void ReadSoundDone(CPlaneObject& plane, SoundId sound) {
  if (!plane.pForceMonitor) return;
  // The flaps sound counts only if the flaps are at 0 when it ends.
  const bool flapsUp = sound == kFlapsUpSound && plane.fFlaps == 0;
  if (flapsUp || sound == kGearUpSound || sound == kGearDownSound) {
    plane.Post(FLIGHT_EVENT_MESSAGE_CLASS, kThumpEffect);
  }
}

}  // namespace

void DropControlMsgsWhileRemoved(CPlaneObject& plane) {
  for (ProcessMsg m = plane.GetMsg(); m.MsgClass != 0; m = plane.GetMsg()) {
    if (uint32_t(m.MsgClass) == CONTROL_MESSAGE_CLASS && m.MsgId == kControlKeyUp) {
      ReadKeyUp(plane, m.Value1, ValueToFloat(m.Value2));
    }
  }
}

int CPlaneObject::ReadControlMsgs(CGame* game) {
  // Empties the inbox in order of arrival; class 0 marks its end. Messages of other classes are
  // taken out and ignored.
  for (ProcessMsg m = GetMsg(); m.MsgClass != 0; m = GetMsg()) {
    switch (uint32_t(m.MsgClass)) {
      case CONTROL_MESSAGE_CLASS: ReadControl(*this, m); break;
      case AI_COMMAND_MESSAGE_CLASS: ReadAICommand(*this, m); break;
      case STREAM_DONE_MESSAGE_CLASS: ReadSoundDone(*this, SoundOfNumber(m.MsgId)); break;
      case NETWORK_MESSAGE_CLASS: ReadNetworkMessage(*this, m); break;
      default: break;
    }
  }
  return 1;
}
