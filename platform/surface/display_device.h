#pragma once
// The display device of the 2D layer: it makes surfaces and palettes, keeps
// the display mode, and accounts for video memory. Surfaces in video memory
// share a budget (8 MiB unless a test sets another), so the texture cache
// meets "out of video memory" as it would on a card. A test hook marks every
// video-memory surface lost, as a mode switch by another program would.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface/palette.h"
#include "platform/surface/surface.h"
#include "platform/surface/surface_desc.h"
#include "platform/surface/surface_result.h"

namespace platform {

class DisplayDevice {
 public:
  static constexpr size_t kDefaultVideoMemory = 8u << 20;

  DisplayDevice() = default;
  DisplayDevice(const DisplayDevice&) = delete;
  DisplayDevice& operator=(const DisplayDevice&) = delete;
  ~DisplayDevice();

  // The size of primary surfaces; only 16-bit modes exist.
  SurfaceResult SetDisplayMode(int width, int height, int bitsPerPixel);

  // A primary with CapsFlip | CapsComplex and one back buffer flips; a
  // primary alone is the window's front buffer. Other surfaces need width
  // and height; without a pixel format they take the display format (the
  // Z-buffer format with CapsZBuffer). Without a memory capability a
  // surface goes to video memory when it fits, else to system memory.
  SurfaceResult CreateSurface(const SurfaceDesc& desc, Surface*& out);
  SurfaceResult CreatePalette(const PaletteEntry* entries, Palette*& out);

  // Video memory in bytes: the budget and what is left of it.
  SurfaceResult GetAvailableVidMem(uint32_t caps, uint32_t& total, uint32_t& free) const;
  void SetVideoMemoryBudget(size_t bytes) { videoBudget_ = bytes; }

  // Test hook: every surface in video memory reports itself lost.
  void MarkSurfacesLost();

 private:
  friend class Surface;
  SurfaceResult CreatePrimary(const SurfaceDesc& desc, Surface*& out);
  SurfaceResult Place(uint32_t& caps, size_t bytes);
  Surface* Make(PixelFormat format, int width, int height, uint32_t caps);
  void Forget(Surface* surface);

  int displayWidth_ = 640;
  int displayHeight_ = 480;
  size_t videoBudget_ = kDefaultVideoMemory;
  size_t videoUsed_ = 0;
  std::vector<Surface*> surfaces_;
};

}  // namespace platform
