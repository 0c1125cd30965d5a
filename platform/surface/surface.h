#pragma once
// A 2D surface: display buffers (a flipping primary with its back buffer, or
// a windowed primary), off-screen plain surfaces, textures and the Z-buffer.
// Surfaces are made by DisplayDevice::CreateSurface and released through
// their reference count. Blits clip every rectangle to both surfaces.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/surface/opaque_runs.h"
#include "platform/surface/palette.h"
#include "platform/surface/pixel_buffer.h"
#include "platform/surface/pixel_format.h"
#include "platform/surface/rect.h"
#include "platform/surface/ref_counted.h"
#include "platform/surface/surface_desc.h"
#include "platform/surface/surface_result.h"
#include "platform/zeroed_bytes.h"

namespace platform {

class DeviceContext;
class DisplayDevice;

enum BltFlags : uint32_t {
  BltColorFill = 0x400,
  BltKeySource = 0x8000,
  BltWait = 0x1000000,
};

enum BltFastFlags : uint32_t {
  BltFastNoColorKey = 0x0,
  BltFastSourceColorKey = 0x1,
  BltFastWait = 0x10,
};

enum LockFlags : uint32_t {
  LockWait = 0x1,
  LockReadOnly = 0x10,
};

enum ColorKeyFlags : uint32_t {
  ColorKeySourceBlt = 0x8,
};

struct BltFx {
  uint32_t fillColor = 0;  // pixel value of a colour fill
};

class Surface : public RefCounted {
 public:
  SurfaceResult GetSurfaceDesc(SurfaceDesc& out) const;
  PixelFormat Format() const { return format_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool InVideoMemory() const { return (caps_ & CapsVideoMemory) != 0; }
  // Bytes from one row to the next of a surface of this format and width:
  // rows start 8-byte aligned.
  static int PitchFor(PixelFormat format, int width);

  // Lends the pixels of `area` (the whole surface when null) until Unlock.
  SurfaceResult Lock(const Rect* area, PixelBuffer& out, uint32_t flags);
  SurfaceResult Unlock();

  SurfaceResult Blt(const Rect* targetArea, Surface* source, const Rect* sourceArea, uint32_t flags,
                    const BltFx* fx);
  SurfaceResult BltFast(int x, int y, Surface* source, const Rect* sourceArea, uint32_t flags);

  // Exchanges the pixels of a flipping primary and its back buffer, then
  // shows the new front buffer.
  SurfaceResult Flip();
  // The attached surface with these capabilities (the back buffer of a
  // flipping primary, or an attached Z-buffer), with a reference for the
  // caller.
  SurfaceResult GetAttachedSurface(uint32_t caps, Surface*& out);
  SurfaceResult AddAttachedSurface(Surface* zBuffer);

  // Keyed copies from this 16-bit surface go by its opaque runs from now on:
  // for a picture copied with its key every frame and seldom written.
  void KeepOpaqueRuns();
  // Whether a keyed copy from this surface writes every pixel of [left,
  // right) of row y; known only for a keyed surface that keeps its opaque
  // runs (false for any other).
  bool KeyedCopyCovers(int y, int left, int right);

  SurfaceResult SetColorKey(uint32_t flags, const ColorKey* key);
  SurfaceResult GetColorKey(uint32_t flags, ColorKey& out) const;
  SurfaceResult SetPalette(Palette* palette);
  SurfaceResult GetPalette(Palette*& out) const;

  SurfaceResult IsLost() const { return lost_ ? SurfaceLost : SurfaceOk; }
  SurfaceResult Restore();
  // Test hook: the surface behaves as if its memory had been taken away.
  void MarkLost();

  // A GDI device context on the surface; the surface counts as locked
  // until ReleaseDC.
  SurfaceResult GetDC(DeviceContext*& out);
  SurfaceResult ReleaseDC(DeviceContext* context);

  // Locks the surface read-only and describes it as the 3D device takes a
  // texture; Unlock when the device has taken its copy.
  SurfaceResult LockTextureSource(TextureSource& out);

 private:
  friend class DisplayDevice;
  Surface(DisplayDevice* device, PixelFormat format, int width, int height, uint32_t caps);
  ~Surface() override;

  PixelBuffer Pixels();
  SurfaceResult CheckUsable() const;
  SurfaceResult BlitFrom(const Rect& targetArea, Surface* source, const Rect& sourceArea, bool keyed);
  void ShowIfPrimary();
  // Every way of writing pixels says which rows it wrote.
  void RowsWritten(int top, int bottom);
  void AllRowsWritten() { RowsWritten(0, height_); }
  void DetachFromDevice() { device_ = nullptr; }
  size_t MemoryBytes() const { return storage_.size(); }

  DisplayDevice* device_;
  PixelFormat format_;
  int width_;
  int height_;
  int pitch_;
  uint32_t caps_;
  ZeroedBytes storage_;
  bool lost_ = false;
  bool locked_ = false;
  bool lockedReadOnly_ = false;
  DeviceContext* context_ = nullptr;
  std::optional<ColorKey> sourceKey_;
  std::unique_ptr<OpaqueRuns> opaqueRuns_;
  Palette* palette_ = nullptr;
  Surface* backBuffer_ = nullptr;
  Surface* zBuffer_ = nullptr;
};

}  // namespace platform
