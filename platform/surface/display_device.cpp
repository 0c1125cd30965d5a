/*
 * Creates surfaces and keeps the count of video memory they use. A request is checked, given a
 * format, passed to Place, which picks the memory, and then to Make, which allocates the surface,
 * lists it and charges its bytes; Forget undoes the listing and the charge. Primaries take a
 * branch of their own, since their size comes from the display mode and they may bring a back
 * buffer. The list holds plain pointers, so a surface must be forgotten before it is gone.
 */
#include "platform/surface/display_device.h"

#include <algorithm>
#include <new>

namespace platform {
namespace {

constexpr int kMaxSide = 16384;
constexpr size_t kMaxSurfaceBytes = size_t(256) << 20;

std::optional<PixelFormat> RequestedFormat(const SurfaceDesc& desc) {
  // An explicit pixel format wins even when CapsZBuffer is set; the depth field is then not looked
  // at.
  if (desc.flags & DescPixelFormat) return PixelFormatFromDescription(desc.pixelFormat);
  if (desc.caps & CapsZBuffer) {
    bool depthGiven = desc.flags & DescZBufferDepth;
    if (depthGiven && desc.zBufferDepth != 16) return std::nullopt;
    return PixelFormat::Z16;
  }
  return PixelFormat::Rgb565;
}

size_t BytesOf(PixelFormat format, int width, int height) {
  return size_t(Surface::PitchFor(format, width)) * size_t(height);
}

}  // namespace

// Surfaces may outlive the device, and each was given a pointer to it, so those still listed are
// detached first.
DisplayDevice::~DisplayDevice() {
  for (Surface* surface : surfaces_) surface->DetachFromDevice();
}

SurfaceResult DisplayDevice::SetDisplayMode(int width, int height, int bitsPerPixel) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bitsPerPixel != 16)
    return SurfaceInvalidParams;
  // Existing surfaces keep their size; only primaries created later take the new one.
  displayWidth_ = width;
  displayHeight_ = height;
  return SurfaceOk;
}

SurfaceResult DisplayDevice::CreateSurface(const SurfaceDesc& desc, Surface*& out) {
  out = nullptr;
  if (!(desc.flags & DescCaps)) return SurfaceInvalidParams;
  if (desc.caps & CapsPrimarySurface) return CreatePrimary(desc, out);
  if (!(desc.flags & DescWidth) || !(desc.flags & DescHeight) || desc.width <= 0 || desc.height <= 0)
    return SurfaceInvalidParams;
  std::optional<PixelFormat> format = RequestedFormat(desc);
  if (!format) return SurfaceInvalidPixelFormat;
  if (desc.width > kMaxSide || desc.height > kMaxSide) return SurfaceOutOfMemory;
  // The flipping capabilities belong to primaries alone, so they are removed from what the surface
  // will report.
  uint32_t caps = desc.caps & ~(CapsFlip | CapsComplex | CapsBackBuffer);
  size_t bytes = BytesOf(*format, desc.width, desc.height);
  // The side limit alone is not enough: 16384 x 16384 at two bytes per pixel would be 512 MiB.
  if (bytes > kMaxSurfaceBytes) return SurfaceOutOfMemory;
  if (SurfaceResult placed = Place(caps, bytes); Failed(placed)) return placed;
  out = Make(*format, desc.width, desc.height, caps);
  return out ? SurfaceOk : SurfaceOutOfMemory;
}

SurfaceResult DisplayDevice::CreatePrimary(const SurfaceDesc& desc, Surface*& out) {
  bool flipping = (desc.caps & CapsFlip) && (desc.caps & CapsComplex);
  if (flipping && (!(desc.flags & DescBackBufferCount) || desc.backBufferCount != 1)) return SurfaceInvalidParams;
  uint32_t frontCaps = CapsPrimarySurface | CapsVideoMemory | (desc.caps & (CapsFlip | CapsComplex | Caps3DDevice));
  // A flipping pair is checked as one sum, so the front is not made when only one of the two would
  // fit.
  size_t bytes = BytesOf(PixelFormat::Rgb565, displayWidth_, displayHeight_) * (flipping ? 2 : 1);
  uint32_t placement = CapsVideoMemory;
  if (SurfaceResult placed = Place(placement, bytes); Failed(placed)) return placed;
  Surface* front = Make(PixelFormat::Rgb565, displayWidth_, displayHeight_, frontCaps);
  if (!front) return SurfaceOutOfMemory;
  if (flipping) {
    uint32_t backCaps = CapsBackBuffer | CapsVideoMemory | (desc.caps & (CapsFlip | CapsComplex | Caps3DDevice));
    front->backBuffer_ = Make(PixelFormat::Rgb565, displayWidth_, displayHeight_, backCaps);
    // Without its back buffer the front is given up as well; `out` is still null from
    // CreateSurface.
    if (!front->backBuffer_) {
      front->Release();
      return SurfaceOutOfMemory;
    }
  }
  out = front;
  return SurfaceOk;
}

// Decides the memory without reserving it; Make does the charging. System memory always passes, an
// explicit video request fails when full, and with neither capability `caps` gains the one chosen:
// with 7 of 8 MiB used, a 2 MiB surface goes to system memory.
SurfaceResult DisplayDevice::Place(uint32_t& caps, size_t bytes) {
  if (caps & CapsSystemMemory) return SurfaceOk;
  // The budget can be lowered below what is in use; testing that first keeps the unsigned
  // subtraction from wrapping.
  bool fits = videoUsed_ <= videoBudget_ && bytes <= videoBudget_ - videoUsed_;
  if (caps & CapsVideoMemory) return fits ? SurfaceOk : SurfaceOutOfVideoMemory;
  caps |= fits ? CapsVideoMemory : CapsSystemMemory;
  return SurfaceOk;
}

Surface* DisplayDevice::Make(PixelFormat format, int width, int height, uint32_t caps) {
  Surface* surface = nullptr;
  try {
    surface = new Surface(this, format, width, height, caps);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  surfaces_.push_back(surface);
  if (surface->InVideoMemory()) videoUsed_ += surface->MemoryBytes();
  return surface;
}

// The surface must still report the memory kind and size that Make charged, or the count drifts.
void DisplayDevice::Forget(Surface* surface) {
  if (surface->InVideoMemory()) videoUsed_ -= std::min(videoUsed_, surface->MemoryBytes());
  surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), surface), surfaces_.end());
}

SurfaceResult DisplayDevice::CreatePalette(const PaletteEntry* entries, Palette*& out) {
  out = new Palette();
  if (entries) out->SetEntries(0, Palette::kEntryCount, entries);
  return SurfaceOk;
}

SurfaceResult DisplayDevice::GetAvailableVidMem(uint32_t caps, uint32_t& total, uint32_t& free) const {
  total = uint32_t(std::min<size_t>(videoBudget_, UINT32_MAX));
  // The inner minimum gives 0 when more is used than the budget allows; the outer one caps the
  // result at 32 bits.
  free = uint32_t(std::min<size_t>(videoBudget_ - std::min(videoUsed_, videoBudget_), UINT32_MAX));
  return SurfaceOk;
}

void DisplayDevice::MarkSurfacesLost() {
  for (Surface* surface : surfaces_)
    if (surface->InVideoMemory()) surface->lost_ = true;
}

}  // namespace platform
