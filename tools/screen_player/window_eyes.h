#pragma once
// A person's eyes on the game's window: each look reads what the window
// shows from the X display, as the frame the game drew.
#include <memory>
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
  struct SharedImage;

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  // The window's pixels in memory shared with the X server, where it offers
  // that: a look then takes a few milliseconds where copying the pixels
  // through the display's connection takes a tenth of a second or more on a
  // busy machine, and the picture would be that much older when it is read.
  bool sharesMemory_ = false;  // the server offers shared memory
  std::unique_ptr<SharedImage> shared_;
};

}  // namespace screen_player
