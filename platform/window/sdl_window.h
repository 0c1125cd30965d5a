#pragma once
// Inside platform/ only: the SDL objects of the main window for the presenter
// and the event source.

#include <SDL.h>

namespace platform {

SDL_Window* MainSdlWindow();
SDL_Renderer* MainSdlRenderer();  // null headless
// The renderer's present waits for the display's refresh.
bool MainRendererHasVsync();

}  // namespace platform
