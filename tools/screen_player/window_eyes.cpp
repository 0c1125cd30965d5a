#include "tools/screen_player/window_eyes.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tools/screen_player/window_picture.h"

namespace screen_player {
namespace {

// A window closed between two looks makes the server answer with an error;
// Xlib's default handler would end the program, this one lets the look fail.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

WindowEyes::WindowEyes(unsigned long windowId) : display_(XOpenDisplay(nullptr)), window_(windowId) {
  if (display_) XSetErrorHandler(IgnoreError);
}

WindowEyes::~WindowEyes() {
  if (display_) XCloseDisplay(display_);
}

std::optional<frame_probe::RgbPicture> WindowEyes::Look(int frameWidth, int frameHeight) {
  XWindowAttributes attributes{};
  if (!display_ || !XGetWindowAttributes(display_, window_, &attributes) || attributes.map_state != IsViewable) {
    return std::nullopt;
  }
  XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  WindowPixels pixels;
  pixels.width = image->width;
  pixels.height = image->height;
  pixels.bytesPerLine = image->bytes_per_line;
  pixels.bitsPerPixel = image->bits_per_pixel;
  pixels.redMask = static_cast<uint32_t>(image->red_mask);
  pixels.greenMask = static_cast<uint32_t>(image->green_mask);
  pixels.blueMask = static_cast<uint32_t>(image->blue_mask);
  pixels.mostSignificantFirst = image->byte_order == MSBFirst;
  pixels.data = reinterpret_cast<const uint8_t*>(image->data);
  frame_probe::RgbPicture picture = FramePicture(pixels, frameWidth, frameHeight);
  XDestroyImage(image);
  if (picture.Width() == 0) return std::nullopt;
  return picture;
}

}  // namespace screen_player
