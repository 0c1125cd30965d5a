/*
 * Reads the environment afresh on each call, with KELVO_HEADLESS looked at before the display
 * variables.
 */
#include "platform/window/headless.h"

#include <cstdlib>
#include <cstring>

namespace platform {

bool IsHeadless() {
  const char* flag = std::getenv("KELVO_HEADLESS");
  // Empty or 0 does not force a window; the display check below still decides.
  if (flag && std::strcmp(flag, "0") != 0 && *flag) return true;
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

}  // namespace platform
