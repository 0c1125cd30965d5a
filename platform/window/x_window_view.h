#pragma once
// Another program's window on an X display, read as it shows now: the
// screen player watches the game's window through it. Only the tools that
// watch a window link it; the game itself never needs X11.

#include <cstdint>
#include <functional>
#include <memory>

// The X display connection, as Xlib declares it.
struct _XDisplay;

namespace platform {

// A window's pixels as the display server hands them over: rows of
// `bytesPerLine` bytes, 24 or 32 bits a pixel, each colour where its mask
// says, the pixel's bytes most significant first when `mostSignificantFirst`.
struct WindowPixels {
  int width = 0, height = 0;
  int bytesPerLine = 0;
  int bitsPerPixel = 0;
  uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  bool mostSignificantFirst = false;
  const uint8_t* data = nullptr;
};

class XWindowView {
 public:
  // Watches the window `windowId` on the display of $DISPLAY; Open says
  // whether it could.
  explicit XWindowView(unsigned long windowId);
  ~XWindowView();
  XWindowView(const XWindowView&) = delete;
  XWindowView& operator=(const XWindowView&) = delete;

  bool Open() const { return display_ != nullptr; }

  // Hands the window's pixels as it shows them now to `read`, valid only
  // during the call; false, without a call, once the window is gone or
  // hidden or the server gave no pixels.
  bool Read(const std::function<void(const WindowPixels&)>& read);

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

}  // namespace platform
