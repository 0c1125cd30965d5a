#include "platform/window/x_window_view.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include "platform/shared_memory.h"

namespace platform {
namespace {

// A window closed between two looks makes the server answer with an error;
// Xlib's default handler would end the program, this one lets the look fail.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

WindowPixels PixelsOf(const XImage& image) {
  WindowPixels pixels;
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.bytesPerLine = image.bytes_per_line;
  pixels.bitsPerPixel = image.bits_per_pixel;
  pixels.redMask = static_cast<uint32_t>(image.red_mask);
  pixels.greenMask = static_cast<uint32_t>(image.green_mask);
  pixels.blueMask = static_cast<uint32_t>(image.blue_mask);
  pixels.mostSignificantFirst = image.byte_order == MSBFirst;
  pixels.data = reinterpret_cast<const uint8_t*>(image.data);
  return pixels;
}

}  // namespace

// An image of the window's size whose pixels the server writes straight
// into this program's memory.
struct XWindowView::SharedImage {
  Display* display = nullptr;
  XImage* image = nullptr;
  std::unique_ptr<SharedMemory> memory;
  XShmSegmentInfo segment{};
  bool attached = false;

  int width = 0, height = 0;  // the window's size it was made for

  SharedImage(Display* display_, const XWindowAttributes& window)
      : display(display_), width(window.width), height(window.height) {
    image = XShmCreateImage(display, window.visual, static_cast<unsigned>(window.depth), ZPixmap, nullptr, &segment,
                            static_cast<unsigned>(window.width), static_cast<unsigned>(window.height));
    if (!image) return;
    memory = SharedMemory::Create(static_cast<size_t>(image->bytes_per_line) * image->height);
    if (!memory) return;
    segment.shmid = memory->Id();
    segment.shmaddr = image->data = memory->Bytes();
    segment.readOnly = False;
    attached = XShmAttach(display, &segment) && XSync(display, False);
  }
  ~SharedImage() {
    if (attached) XShmDetach(display, &segment);
    if (image) {
      image->data = nullptr;  // the shared memory's, let go with it
      XDestroyImage(image);
    }
  }
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  // Made for a window of this size, whether or not the server took it: one
  // it refused is not asked for again at every look.
  bool MadeFor(const XWindowAttributes& window) const { return width == window.width && height == window.height; }
};

XWindowView::XWindowView(unsigned long windowId) : display_(XOpenDisplay(nullptr)), window_(windowId) {
  if (!display_) return;
  XSetErrorHandler(IgnoreError);
  sharesMemory_ = XShmQueryExtension(display_);
}

XWindowView::~XWindowView() {
  shared_.reset();
  if (display_) XCloseDisplay(display_);
}

bool XWindowView::Read(const std::function<void(const WindowPixels&)>& read) {
  XWindowAttributes attributes{};
  if (!display_ || !XGetWindowAttributes(display_, window_, &attributes) || attributes.map_state != IsViewable) {
    return false;
  }
  if (sharesMemory_ && (!shared_ || !shared_->MadeFor(attributes))) {
    shared_ = std::make_unique<SharedImage>(display_, attributes);
  }
  if (shared_ && shared_->attached && XShmGetImage(display_, window_, shared_->image, 0, 0, AllPlanes)) {
    read(PixelsOf(*shared_->image));
    return true;
  }
  XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return false;
  read(PixelsOf(*image));
  XDestroyImage(image);
  return true;
}

}  // namespace platform
