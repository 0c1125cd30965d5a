#pragma once
// The farthest depth in each 8x8 tile of a 16-bit depth buffer, so that a
// triangle lying behind everything already drawn in the tiles it covers is
// passed over whole, before any of its spans is set up.
//
// Each tile keeps a depth that none of its pixels is farther than. Drawing
// with the less-or-equal test only brings depths nearer, so a bound stays
// true after it; the tiles drawn in are marked stale and their bounds worked
// out again from the buffer when a bound is too far to tell. Anything else
// that may write depth (a clear, a lock, a depth function that writes
// farther values) must be followed by Forget.

#include <cstdint>
#include <vector>

#include "platform/d3d/d3d_types.h"
#include "platform/surface/pixel_buffer.h"

namespace platform::d3d {

class DepthBounds {
 public:
  static constexpr int kTileShift = 3;  // tiles of 8x8 pixels

  // Bounds for this buffer (none while it has no bits), all the farthest.
  void SetBuffer(const PixelBuffer& depth);
  // Every bound the farthest depth: the buffer may have changed.
  void Forget();
  // Pixels of `area` may have come nearer: its tiles' bounds are stale.
  void Touch(const Rect& area);
  // Whether every depth in `area` (inside the buffer) is nearer than
  // `depth`, so that a less-or-equal test of `depth` or anything farther
  // fails on all of them.
  bool AllNearer(const Rect& area, uint16_t depth);

 private:
  // Whether every depth of the tile is nearer than `depth`.
  bool Nearer(size_t tile, uint16_t depth);
  uint16_t WorkOut(int column, int row) const;

  PixelBuffer buffer_;
  int columns_ = 0, rows_ = 0;
  std::vector<uint16_t> farthest_;
  std::vector<uint8_t> stale_;
};

}  // namespace platform::d3d
