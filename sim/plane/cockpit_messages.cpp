#include <cstdio>
#include <cstring>

#include "core/execute_list.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr size_t kMaxMessage = 50;

void SetLine(char (&line)[50], float& time, const char* text, float t) {
  std::snprintf(line, sizeof line, "%s", text);
  time = t;
}

}  // namespace

// Queues a cockpit message in the two message lines: line 1 first, then
// line 2; with both in use line 2 moves up. Texts of 50 characters or more
// are dropped.
void CPlaneObject::QueueOverlayMsg(const char* text) {
  if (!text || std::strlen(text) >= kMaxMessage) return;
  const float t = float(pExecuteList->FrameTime);
  if (fMsgTime2 == 0) {
    if (fMsgTime1 == 0) {
      SetLine(MsgLine1, fMsgTime1, text, t);
    } else {
      SetLine(MsgLine2, fMsgTime2, text, t);
    }
    return;
  }
  SetLine(MsgLine1, fMsgTime1, MsgLine2, fMsgTime2);
  SetLine(MsgLine2, fMsgTime2, text, t);
}

// Shows the message lines. This one keeps them in MsgLine1 and MsgLine2
// for the cockpit to read and puts no text on the screen.
void CPlaneObject::UpdateOverlayMsgs() {}

// Shows the speed, heading and altitude readout. This one shows nothing.
void CPlaneObject::UpdateSpeedReadout() {}
