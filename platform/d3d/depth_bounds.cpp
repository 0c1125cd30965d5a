/*
 * Decides whether a rectangle of the depth buffer is wholly nearer than a given depth, tile by
 * tile, reading pixels only when a cached bound cannot settle it. SetBuffer sizes the tile grid
 * and Touch marks tiles after drawing; AllNearer then asks Nearer about each tile, and Nearer
 * calls WorkOut for a stale one. An area outside the buffer, or a buffer that cannot be used,
 * gives false.
 */
#include "platform/d3d/depth_bounds.h"

#include <algorithm>

#include "platform/d3d/rasterizer_simd.h"

namespace platform::d3d {
namespace {

constexpr int kTile = 1 << DepthBounds::kTileShift;

// The largest of eight unsigned 16-bit lanes: biased by 0x8000 so that the
// signed maximum orders them unsigned.
uint16_t LargestLane(__m128i biased) {
  // Each step folds the lanes onto themselves by swapping halves, then pairs, then neighbours, so
  // lane 0 ends up holding the maximum; the last XOR removes the bias.
  __m128i m = _mm_max_epi16(biased, _mm_shuffle_epi32(biased, _MM_SHUFFLE(1, 0, 3, 2)));
  m = _mm_max_epi16(m, _mm_shuffle_epi32(m, _MM_SHUFFLE(2, 3, 0, 1)));
  m = _mm_max_epi16(m, _mm_shufflelo_epi16(m, _MM_SHUFFLE(2, 3, 0, 1)));
  return uint16_t(_mm_cvtsi128_si32(m) ^ 0x8000);
}

}  // namespace

void DepthBounds::SetBuffer(const PixelBuffer& depth) {
  buffer_ = depth;
  const bool usable = depth.bits && depth.bytesPerPixel == 2 && depth.width > 0 && depth.height > 0;
  // Rounds up so that a partial edge tile counts: a width of 20 gives (20 + 7) >> 3 = 3 columns,
  // the last 4 pixels wide.
  columns_ = usable ? (depth.width + kTile - 1) >> kTileShift : 0;
  rows_ = usable ? (depth.height + kTile - 1) >> kTileShift : 0;
  // 0xFFFF is never below a 16-bit depth, so a fresh tile cannot pass until its pixels have been
  // read.
  farthest_.assign(size_t(columns_) * rows_, 0xFFFF);
  stale_.assign(farthest_.size(), 1);
}

void DepthBounds::Forget() {
  std::fill(farthest_.begin(), farthest_.end(), uint16_t(0xFFFF));
  std::fill(stale_.begin(), stale_.end(), uint8_t(1));
}

void DepthBounds::Touch(const Rect& area) {
  if (area.left >= area.right || area.top >= area.bottom) return;
  // Last tiles, inclusive: a right edge of 16 gives 15 >> 3 = 1, so column 2 stays unmarked.
  const int right = (area.right - 1) >> kTileShift, bottom = (area.bottom - 1) >> kTileShift;
  for (int row = area.top >> kTileShift; row <= bottom && row < rows_; ++row) {
    uint8_t* stale = stale_.data() + size_t(row) * columns_;
    for (int column = area.left >> kTileShift; column <= right && column < columns_; ++column) stale[column] = 1;
  }
}

bool DepthBounds::AllNearer(const Rect& area, uint16_t depth) {
  if (columns_ == 0 || area.left < 0 || area.top < 0 || area.left >= area.right || area.top >= area.bottom ||
      area.right > buffer_.width || area.bottom > buffer_.height) {
    return false;
  }
  const int right = (area.right - 1) >> kTileShift, bottom = (area.bottom - 1) >> kTileShift;
  for (int row = area.top >> kTileShift; row <= bottom; ++row) {
    for (int column = area.left >> kTileShift; column <= right; ++column) {
      // Whole tiles are tested even where the area covers only part of one, so a far pixel outside
      // the area can turn the answer to false but never wrongly to true.
      if (!Nearer(size_t(row) * columns_ + column, depth)) return false;
    }
  }
  return true;
}

bool DepthBounds::Nearer(size_t tile, uint16_t depth) {
  // A stale bound can still prove this, being at worst too far. Equal depths do not count, since a
  // less-or-equal test would pass on them.
  if (farthest_[tile] < depth) return true;
  if (!stale_[tile]) return false;
  // Drawing since may have brought the tile's depths nearer.
  farthest_[tile] = WorkOut(int(tile % size_t(columns_)), int(tile / size_t(columns_)));
  stale_[tile] = 0;
  return farthest_[tile] < depth;
}

uint16_t DepthBounds::WorkOut(int column, int row) const {
  const int x = column << kTileShift, y = row << kTileShift;
  const int width = std::min(kTile, buffer_.width - x), height = std::min(kTile, buffer_.height - y);
  // A tile cut off by the right edge has fewer than the eight depths the vector load below takes;
  // one cut off at the bottom just loops over fewer rows.
  if (width < kTile) {
    uint16_t farthest = 0;
    for (int r = y; r < y + height; ++r) {
      const uint16_t* depths = buffer_.Row<uint16_t>(r) + x;
      farthest = std::max(farthest, *std::max_element(depths, depths + width));
    }
    return farthest;
  }
  const __m128i bias = _mm_set1_epi16(int16_t(0x8000));
  __m128i farthest = _mm_set1_epi16(int16_t(0x8000));  // 0, biased
  for (int r = y; r < y + height; ++r) {
    const __m128i depths = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer_.Row<uint16_t>(r) + x));
    farthest = _mm_max_epi16(farthest, _mm_xor_si128(depths, bias));
  }
  return LargestLane(farthest);
}

}  // namespace platform::d3d
