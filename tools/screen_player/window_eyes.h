#pragma once
// A person's eyes on the game's window: each look reads what the window
// shows from the X display, as the frame the game drew.
#include <optional>
#include <string>

#include "tools/frame_probe/rgb_picture.h"

// The X display connection, as Xlib declares it.
struct _XDisplay;

namespace screen_player {

class WindowEyes {
 public:
  // Watches the window `windowId` on the display of $DISPLAY; Open says
  // whether it could.
  explicit WindowEyes(unsigned long windowId);
  ~WindowEyes();
  WindowEyes(const WindowEyes&) = delete;
  WindowEyes& operator=(const WindowEyes&) = delete;

  bool Open() const { return display_ != nullptr; }

  // The frame of the given size as the window shows it now; nullopt once the
  // window is gone.
  std::optional<frame_probe::RgbPicture> Look(int frameWidth, int frameHeight);

 private:
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace screen_player
