#include "platform/window/window.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/window/headless.h"
#include "platform/window/sdl_window.h"

namespace platform {
namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
bool rendererHasVsync = false;

// Where the display named cannot be opened, SDL falls back to a driver that
// draws nowhere and the game would run unseen. A driver asked for by
// SDL_VIDEODRIVER is taken as asked.
bool ShowsOnADisplay() {
  if (std::getenv("SDL_VIDEODRIVER")) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

bool InitVideo() {
  if (IsHeadless()) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    return false;
  }
  if (!IsHeadless() && !ShowsOnADisplay()) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "No display to show the game's window on: %s could not be opened. Start the game on a running "
                 "display, or set KELVO_HEADLESS=1 to run it without a window.\n",
                 display ? display : "the Wayland display");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  return true;
}

// Whether the renderer's present waits for the display's refresh. Where the
// display gives no vsync (a bare X server such as Xvfb, the software
// renderer), SDL stands in for it by sleeping in each present until 16 ms
// after the last one on a millisecond clock: a second wait beside the
// presenter's own, which caps the pace at 62.5 a second, so late passes can
// hardly be made up, and which wakes late itself on a busy machine. A GL
// renderer has the display's vsync when its swap interval took.
bool DisplayVsyncTook(SDL_Renderer* made) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(made, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return false;
  const std::string_view name = info.name ? info.name : "";
  if (name == "software") return false;
  if (name.starts_with("opengl")) return SDL_GL_GetCurrentContext() && SDL_GL_GetSwapInterval() != 0;
  return true;
}

void CreateRenderer() {
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return;
  rendererHasVsync = DisplayVsyncTook(renderer);
  // Without the display's vsync the presenter paces the shows by the clock
  // alone.
  if (!rendererHasVsync) SDL_RenderSetVSync(renderer, 0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

bool CreateMainWindow(const char* title, int clientWidth, int clientHeight) {
  if (window) return true;
  if (!InitVideo()) return false;
  Uint32 flags = SDL_WINDOW_RESIZABLE | (IsHeadless() ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth, clientHeight, flags);
  if (!window) {
    std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
    return false;
  }
  if (!IsHeadless()) CreateRenderer();
  SDL_StartTextInput();
  return true;
}

void DestroyMainWindow() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  renderer = nullptr;
  window = nullptr;
  rendererHasVsync = false;
}

void* MainWindowHandle() { return window; }

bool IsMainWindowMinimized() { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED); }

// The window is also made a borderless window covering the desktop before it
// asks for fullscreen, so that it covers the screen where no window manager
// carries out the fullscreen request (a bare X server such as Xvfb).
void SetMainWindowFullscreen(bool fullscreen) {
  if (!window) return;
  static int windowedWidth = 640;
  static int windowedHeight = 480;
  bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (fullscreen && !isFullscreen) {
    SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, 0, 0);
      SDL_SetWindowSize(window, desktop.w, desktop.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (!fullscreen && isFullscreen) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SetMainWindowTopmost(bool topmost) {
  if (window) SDL_SetWindowAlwaysOnTop(window, topmost ? SDL_TRUE : SDL_FALSE);
}

SDL_Window* MainSdlWindow() { return window; }
SDL_Renderer* MainSdlRenderer() { return renderer; }
bool MainRendererHasVsync() { return rendererHasVsync; }

}  // namespace platform
