#pragma once
// What the flight builder needs of the set-up process that runs it: the
// process itself (for its game, bus and deletion request) and the wait page
// between the build's stages. The set-up process of the shell implements it.

#include "core/process.h"

namespace platform {
class Surface;
}

class CSetupProcess : public CProcessObj {
 public:
  using CProcessObj::CProcessObj;

  // Shows the loading picture with the watch part of the stage (0..4); the
  // two surfaces, when not null, are released first. 1 on success.
  virtual int ShowWaitPage(int stage, platform::Surface* first, platform::Surface* second) = 0;
};

// Set by the flight builder when it starts building; the return to the menus
// undoes a flight only while it is set, and clears it.
extern int32_t bFlightExists;
