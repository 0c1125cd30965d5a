/*
 * Shows, hides and moves the mouse cursor through SDL, doing nothing while video or the main
 * window is absent.
 */
#include "platform/input/system_cursor.h"

#include "platform/window/sdl_window.h"

namespace platform {

void ShowSystemCursor(bool show) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void MoveSystemCursor(int x, int y) {
  if (SDL_Window* window = MainSdlWindow()) SDL_WarpMouseInWindow(window, x, y);
}

}  // namespace platform
