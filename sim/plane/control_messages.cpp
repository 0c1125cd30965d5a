#include "sim/plane/plane_object.h"

// Reads the frame's control, AI-command, network and streamed-sound
// messages. This reader takes them off the inbox without acting on them;
// the controls keep the values that the pilot or the AI pilot set.
int CPlaneObject::ReadControlMsgs(CGame* game) {
  while (GetMsg().MsgClass != 0) {
  }
  return 1;
}
