#pragma once
// A person's eyes on the game's window: each look reads what the window
// shows from the X display, as the frame the game drew.
#include <optional>

#include "platform/window/x_window_view.h"
#include "tools/frame_probe/rgb_picture.h"

namespace screen_player {

class WindowEyes {
 public:
  // Watches the window `windowId` on the display of $DISPLAY; Open says
  // whether it could.
  explicit WindowEyes(unsigned long windowId) : view_(windowId) {}

  bool Open() const { return view_.Open(); }

  // The frame of the given size as the window shows it now; nullopt once the
  // window is gone or its pixels' layout cannot be read.
  std::optional<frame_probe::RgbPicture> Look(int frameWidth, int frameHeight);

 private:
  platform::XWindowView view_;
};

}  // namespace screen_player
