/*
 * Holds a surface's pixels in its own memory and guards each way of reaching them: locks, blits,
 * flips and device contexts. Those operations first pass CheckUsable, so a lost surface, or one
 * already lent out, refuses them. Code that writes pixels reports the rows through RowsWritten,
 * which keeps the opaque runs current, and then calls ShowIfPrimary so that a primary surface
 * reaches the window. Lock and GetDC hand out the pixels, and showing them waits for Unlock or
 * ReleaseDC.
 */
#include "platform/surface/surface.h"

#include <algorithm>
#include <climits>

#include "platform/surface/blitter.h"
#include "platform/surface/display_device.h"
#include "platform/text/gdi_context.h"
#include "platform/window/presenter.h"

namespace platform {
namespace {

// Inverted rectangles, and ones whose size does not fit an int, are invalid.
bool IsValidArea(const Rect& area) {
  // Empty areas pass. The subtraction is done in long because Width() and Height() work in int: an
  // area from -2000000000 to 2000000000 would overflow them.
  return !area.IsInverted() && long(area.right) - area.left <= INT_MAX && long(area.bottom) - area.top <= INT_MAX;
}

}  // namespace

// Rounds the row's bytes up to a multiple of 8: five 16-bit pixels take 10 bytes and get a pitch
// of 16.
int Surface::PitchFor(PixelFormat format, int width) { return (width * BytesPerPixel(format) + 7) / 8 * 8; }

Surface::Surface(DisplayDevice* device, PixelFormat format, int width, int height, uint32_t caps)
    : device_(device),
      format_(format),
      width_(width),
      height_(height),
      pitch_(PitchFor(format, width)),
      caps_(caps),
      storage_(size_t(pitch_) * height) {}

// The context goes first, while the pixels it was made over still exist. The attached objects lose
// only this surface's reference and live on if someone else holds one. A surface detached from its
// device has a null device_ and skips Forget.
Surface::~Surface() {
  delete context_;
  if (palette_) palette_->Release();
  if (backBuffer_) backBuffer_->Release();
  if (zBuffer_) zBuffer_->Release();
  if (device_) device_->Forget(this);
}

PixelBuffer Surface::Pixels() { return {storage_.data(), width_, height_, pitch_, BytesPerPixel(format_)}; }

// Loss is reported ahead of a lock, so a caller learns that Restore is needed even while the
// surface is lent out.
SurfaceResult Surface::CheckUsable() const {
  if (lost_) return SurfaceLost;
  if (locked_ || context_) return SurfaceBusy;
  return SurfaceOk;
}

SurfaceResult Surface::GetSurfaceDesc(SurfaceDesc& out) const {
  out = SurfaceDesc{};
  out.flags = DescCaps | DescWidth | DescHeight | DescPitch | DescPixelFormat;
  out.width = width_;
  out.height = height_;
  out.pitch = pitch_;
  out.caps = caps_;
  out.pixelFormat = DescribePixelFormat(format_);
  if (backBuffer_) out.flags |= DescBackBufferCount, out.backBufferCount = 1;
  if (format_ == PixelFormat::Z16) out.flags |= DescZBufferDepth, out.zBufferDepth = 16;
  return SurfaceOk;
}

SurfaceResult Surface::Lock(const Rect* area, PixelBuffer& out, uint32_t flags) {
  if (SurfaceResult usable = CheckUsable(); Failed(usable)) return usable;
  Rect whole{0, 0, width_, height_};
  Rect lent = area ? *area : whole;
  // Unlike a blit, a lock is not clipped: an area that is empty or reaches outside the surface is
  // refused.
  if (lent.IsEmpty() || lent.left < 0 || lent.top < 0 || lent.right > width_ || lent.bottom > height_)
    return SurfaceInvalidRect;
  PixelBuffer pixels = Pixels();
  // The view starts at the area's first pixel but keeps the whole surface's pitch. With 16-bit
  // pixels and a pitch of 1280, left 10 and top 2 give an offset of 2580 bytes.
  pixels.bits += long(lent.top) * pitch_ + long(lent.left) * pixels.bytesPerPixel;
  pixels.width = lent.Width();
  pixels.height = lent.Height();
  out = pixels;
  locked_ = true;
  lockedReadOnly_ = (flags & LockReadOnly) != 0;
  // The rows can be marked before the caller writes them, because keyed copies and KeyedCopyCovers
  // refuse a locked surface and so cannot rescan too early.
  if (!lockedReadOnly_) RowsWritten(lent.top, lent.bottom);
  return SurfaceOk;
}

SurfaceResult Surface::Unlock() {
  if (!locked_) return SurfaceNotLocked;
  locked_ = false;
  if (!lockedReadOnly_) ShowIfPrimary();
  return SurfaceOk;
}

SurfaceResult Surface::Blt(const Rect* targetArea, Surface* source, const Rect* sourceArea, uint32_t flags,
                           const BltFx* fx) {
  if (SurfaceResult usable = CheckUsable(); Failed(usable)) return usable;
  Rect target = targetArea ? *targetArea : Rect{0, 0, width_, height_};
  if (!IsValidArea(target)) return SurfaceInvalidRect;
  // A fill takes precedence over a copy and ignores the source, but needs fx for its colour.
  if (flags & BltColorFill) {
    if (!fx) return SurfaceInvalidParams;
    FillPixels(Pixels(), target, fx->fillColor);
    RowsWritten(target.top, target.bottom);
    ShowIfPrimary();
    return SurfaceOk;
  }
  if (!source) return SurfaceInvalidParams;
  Rect from = sourceArea ? *sourceArea : Rect{0, 0, source->width_, source->height_};
  if (!IsValidArea(from)) return SurfaceInvalidRect;
  return BlitFrom(target, source, from, (flags & BltKeySource) != 0);
}

SurfaceResult Surface::BltFast(int x, int y, Surface* source, const Rect* sourceArea, uint32_t flags) {
  if (SurfaceResult usable = CheckUsable(); Failed(usable)) return usable;
  if (!source) return SurfaceInvalidParams;
  Rect from = sourceArea ? *sourceArea : Rect{0, 0, source->width_, source->height_};
  if (!IsValidArea(from)) return SurfaceInvalidRect;
  // The target takes the source area's size, so BltFast never stretches. The sum is made in long
  // to catch a position near INT_MAX before it is narrowed to int.
  long right = long(x) + from.Width();
  long bottom = long(y) + from.Height();
  if (right > INT_MAX || bottom > INT_MAX) return SurfaceInvalidRect;
  return BlitFrom(Rect{x, y, int(right), int(bottom)}, source, from, (flags & BltFastSourceColorKey) != 0);
}

SurfaceResult Surface::BlitFrom(const Rect& targetArea, Surface* source, const Rect& sourceArea, bool keyed) {
  // The callers have already checked this surface; only a different source still needs it.
  if (source != this) {
    if (SurfaceResult usable = source->CheckUsable(); Failed(usable)) return usable;
  }
  if (source->format_ != format_) return SurfaceUnsupported;
  if (keyed && !source->sourceKey_) return SurfaceNoColorKey;
  const bool unstretched = targetArea.Width() == sourceArea.Width() && targetArea.Height() == sourceArea.Height();
  // The runs serve only unstretched copies between two surfaces, since they are moved with memcpy,
  // which does not allow overlap. Refresh comes first so that Copy sees the source's latest pixels
  // and key.
  if (keyed && source->opaqueRuns_ && source != this && unstretched) {
    source->opaqueRuns_->Refresh(source->Pixels(), *source->sourceKey_);
    source->opaqueRuns_->Copy(Pixels(), targetArea, source->Pixels(), sourceArea);
  } else {
    CopyPixels(Pixels(), targetArea, source->Pixels(), sourceArea, keyed ? &*source->sourceKey_ : nullptr);
  }
  RowsWritten(targetArea.top, targetArea.bottom);
  ShowIfPrimary();
  return SurfaceOk;
}

// Swaps the memory and not the objects, so pointers to either surface keep their roles. Both
// buffers must have the same size and format, as width, height and pitch stay behind. Loss is
// tested on both before busy, so that a locked front does not hide a lost back buffer.
SurfaceResult Surface::Flip() {
  if (!backBuffer_) return SurfaceUnsupported;
  if (lost_ || backBuffer_->lost_) return SurfaceLost;
  if (Failed(CheckUsable()) || Failed(backBuffer_->CheckUsable())) return SurfaceBusy;
  storage_.swap(backBuffer_->storage_);
  // The runs stay with their surface while the pixels move, so both sets are out of date.
  AllRowsWritten();
  backBuffer_->AllRowsWritten();
  ShowIfPrimary();
  return SurfaceOk;
}

SurfaceResult Surface::GetAttachedSurface(uint32_t caps, Surface*& out) {
  Surface* attached = nullptr;
  // The back buffer bit decides when both are set: without a back buffer the result is not found,
  // even if a Z-buffer is attached.
  if (caps & CapsBackBuffer) attached = backBuffer_;
  else if (caps & CapsZBuffer) attached = zBuffer_;
  if (!attached) return SurfaceNotFound;
  attached->AddRef();
  out = attached;
  return SurfaceOk;
}

SurfaceResult Surface::AddAttachedSurface(Surface* zBuffer) {
  if (!zBuffer || zBuffer->format_ != PixelFormat::Z16 || zBuffer == this) return SurfaceInvalidParams;
  // The new reference is taken before the old one is given back; attaching the same Z-buffer again
  // could otherwise delete it.
  zBuffer->AddRef();
  if (zBuffer_) zBuffer_->Release();
  zBuffer_ = zBuffer;
  return SurfaceOk;
}

void Surface::KeepOpaqueRuns() {
  // The runs are scanned as 16-bit pixels, so other depths are left without them. A repeated call
  // keeps the existing runs.
  if (BytesPerPixel(format_) == 2 && !opaqueRuns_) opaqueRuns_ = std::make_unique<OpaqueRuns>();
}

bool Surface::KeyedCopyCovers(int y, int left, int right) {
  if (!opaqueRuns_ || !sourceKey_ || lost_ || locked_ || left < 0 || right > width_) return false;
  opaqueRuns_->Refresh(Pixels(), *sourceKey_);
  return opaqueRuns_->Covers(y, left, right);
}

void Surface::RowsWritten(int top, int bottom) {
  // Clamping turns rows -5 to 20 into 0 to 20. Rows wholly outside end with top at or past bottom,
  // which MarkChanged ignores.
  if (opaqueRuns_) opaqueRuns_->MarkChanged(std::max(top, 0), std::min(bottom, height_));
}

SurfaceResult Surface::SetColorKey(uint32_t flags, const ColorKey* key) {
  if (!(flags & ColorKeySourceBlt)) return SurfaceUnsupported;
  if (!key) {
    // A null key removes the key, after which keyed blits from this surface fail with
    // SurfaceNoColorKey. The runs need no mark here, as Refresh compares keys itself.
    sourceKey_.reset();
    return SurfaceOk;
  }
  int bytes = BytesPerPixel(format_);
  sourceKey_ = ColorKey{MaskToDepth(key->low, bytes), MaskToDepth(key->high, bytes)};
  return SurfaceOk;
}

SurfaceResult Surface::GetColorKey(uint32_t flags, ColorKey& out) const {
  if (!(flags & ColorKeySourceBlt)) return SurfaceUnsupported;
  if (!sourceKey_) return SurfaceNoColorKey;
  out = *sourceKey_;
  return SurfaceOk;
}

SurfaceResult Surface::SetPalette(Palette* palette) {
  if (format_ != PixelFormat::Palette8) return SurfaceInvalidPixelFormat;
  // AddRef comes before Release in case the same palette is set again. Null just detaches the
  // current one.
  if (palette) palette->AddRef();
  if (palette_) palette_->Release();
  palette_ = palette;
  return SurfaceOk;
}

SurfaceResult Surface::GetPalette(Palette*& out) const {
  if (!palette_) return SurfaceNoPaletteAttached;
  // The caller gets a reference of its own and must release it.
  palette_->AddRef();
  out = palette_;
  return SurfaceOk;
}

// A lost surface comes back filled with zeros, so its picture must be drawn again; one that was
// not lost keeps its pixels. The back buffer is restored along with it, but an attached Z-buffer
// is not.
SurfaceResult Surface::Restore() {
  if (lost_) {
    std::fill_n(storage_.data(), storage_.size(), 0);
    AllRowsWritten();
    lost_ = false;
  }
  if (backBuffer_) backBuffer_->Restore();
  return SurfaceOk;
}

void Surface::MarkLost() {
  lost_ = true;
  if (backBuffer_) backBuffer_->lost_ = true;
}

SurfaceResult Surface::GetDC(DeviceContext*& out) {
  if (SurfaceResult usable = CheckUsable(); Failed(usable)) return usable;
  if (format_ == PixelFormat::Z16) return SurfaceInvalidPixelFormat;
  // The surface owns the context and counts as busy while context_ is set, so there is one at a
  // time. ReleaseDC deletes it, and the caller's pointer is dead from then on.
  context_ = new DeviceContext(Pixels(), format_, palette_);
  AllRowsWritten();
  out = context_;
  return SurfaceOk;
}

SurfaceResult Surface::ReleaseDC(DeviceContext* context) {
  if (!context || context != context_) return SurfaceInvalidParams;
  delete context_;
  context_ = nullptr;
  ShowIfPrimary();
  return SurfaceOk;
}

SurfaceResult Surface::LockTextureSource(TextureSource& out) {
  // Tested before locking, so that this failure does not leave the surface locked.
  if (format_ == PixelFormat::Palette8 && !palette_) return SurfaceNoPaletteAttached;
  PixelBuffer pixels;
  if (SurfaceResult locked = Lock(nullptr, pixels, LockReadOnly); Failed(locked)) return locked;
  out = TextureSource{};
  out.pixels = pixels;
  out.format = format_;
  // Points into the palette object itself, so it is good only while that palette lives.
  out.palette = palette_ ? palette_->Argb() : nullptr;
  out.hasColorKey = sourceKey_.has_value();
  // Only the low end of the key range is passed on. Without a key this is 0, which can also be a
  // real key, so hasColorKey decides.
  out.colorKey = sourceKey_ ? sourceKey_->low : 0;
  return SurfaceOk;
}

// What is drawn on a primary surface is what the window shows.
void Surface::ShowIfPrimary() {
  if (caps_ & CapsPrimarySurface) Present(Pixels());
}

}  // namespace platform
