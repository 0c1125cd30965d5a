/*
 * Offers a fixed list of modes, and takes the desktop's size from SDL's display 0, falling back to
 * 640 x 480 while SDL video is not running or the query fails.
 */
#include "platform/surface/display_modes.h"

#include <SDL.h>

namespace platform {

std::vector<DisplayModeSize> EnumerateDisplayModes() { return {{640, 480, 16}, {640, 400, 16}}; }

DisplayModeSize DesktopDisplayMode() {
  SDL_DisplayMode mode{};
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    return {mode.w, mode.h, 16};
  }
  return {640, 480, 16};
}

}  // namespace platform
