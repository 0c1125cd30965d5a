#pragma once
// The pixels of a 16-bit picture that lie outside its colour key, held as
// runs along each row. A picture copied with its key again and again while
// it barely changes (the cockpit panel, every frame) is scanned once; later
// keyed copies move each run whole and never read the pixels the key skips.
// Rows written since the last scan are marked and scanned again before the
// next copy.

#include <cstdint>
#include <vector>

#include "platform/surface/pixel_buffer.h"
#include "platform/surface/rect.h"
#include "platform/surface/surface_desc.h"

namespace platform {

class OpaqueRuns {
 public:
  // Rows [top, bottom) of the picture have been written (clipped to it on
  // the next refresh).
  void MarkChanged(int top, int bottom);
  void MarkAllChanged() { MarkChanged(0, kAllRows); }

  // Scans again the rows marked changed, or every row when the key or the
  // picture's height differs from the last scan. `pixels` are 16-bit.
  void Refresh(const PixelBuffer& pixels, const ColorKey& key);

  // Whether the keyed copy writes every pixel of [left, right) of the row
  // (as last refreshed).
  bool Covers(int row, int left, int right) const;

  // The keyed copy of `sourceArea` of `source` (the picture last refreshed)
  // onto `targetArea` of `target`, both areas of one size: the same pixels
  // as a keyed CopyPixels, clipped to both buffers alike.
  void Copy(const PixelBuffer& target, const Rect& targetArea, const PixelBuffer& source,
            const Rect& sourceArea) const;

 private:
  static constexpr int kAllRows = 1 << 30;

  struct Run {
    int begin;  // first column outside the key
    int end;    // one past the last
  };

  void ScanRow(const uint16_t* row, int width, std::vector<Run>& runs) const;

  std::vector<std::vector<Run>> rows_;
  ColorKey key_;
  int changedTop_ = 0;
  int changedBottom_ = kAllRows;
};

}  // namespace platform
