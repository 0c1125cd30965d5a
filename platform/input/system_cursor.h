#pragma once
// The system's mouse cursor over the main window: hidden while the game is
// paused, shown again (at the window's top-left corner) when it resumes.

namespace platform {

void ShowSystemCursor(bool show);
// Moves the cursor to a client position of the main window (no-op without one).
void MoveSystemCursor(int x, int y);

}  // namespace platform
