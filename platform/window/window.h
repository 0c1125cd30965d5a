#pragma once
// The one main window "Kelvo Ryn Demo". With a display it is an SDL window
// whose picture is the presented frame, scaled with its aspect kept; headless
// it lives on SDL's dummy video driver and shows nothing.

namespace platform {

// Opens SDL video (the dummy driver when headless) and the window with a
// client area of the given size. False when SDL or the window fails.
bool CreateMainWindow(const char* title, int clientWidth, int clientHeight);
void DestroyMainWindow();

// An opaque handle for the game's window fields; null without a window.
void* MainWindowHandle();
bool IsMainWindowMinimized();
// SDL's desktop fullscreen on or off.
void SetMainWindowFullscreen(bool fullscreen);
// Raise or drop the window's always-on-top state (around message boxes while
// fullscreen).
void SetMainWindowTopmost(bool topmost);

}  // namespace platform
