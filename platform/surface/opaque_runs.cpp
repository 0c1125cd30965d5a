/*
 * Finds the pixels outside a colour key and copies them run by run. MarkChanged gathers written
 * rows into one pending range, Refresh rescans that range through ScanRow and empties it, and
 * Covers and Copy work from the stored runs. Both are only as current as the last Refresh, so it
 * must come first after a write or key change.
 */
#include "platform/surface/opaque_runs.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The source positions of one axis that an unstretched copy reads: inside
// the source area and the source, with their targets inside the target.
struct Span {
  long first = 0;
  long end = 0;
};

// A target position is the source position minus shift. For source 10 to 50 copied to target -4,
// shift is 14, so the span starts at 14, which lands on target 0. An end at or below first means
// nothing to copy.
Span SourceSpan(long sourceStart, long sourceEnd, long sourceLimit, long shift, long targetLimit) {
  return {std::max({sourceStart, 0L, shift}), std::min({sourceEnd, sourceLimit, targetLimit + shift})};
}

}  // namespace

void OpaqueRuns::MarkChanged(int top, int bottom) {
  if (top >= bottom) return;
  // An empty pending range is replaced, not merged: a refresh leaves 0 to 0, and min would then
  // stretch the next mark back to row 0.
  if (changedTop_ >= changedBottom_) {
    changedTop_ = top;
    changedBottom_ = bottom;
    return;
  }
  changedTop_ = std::min(changedTop_, top);
  changedBottom_ = std::max(changedBottom_, bottom);
}

void OpaqueRuns::Refresh(const PixelBuffer& pixels, const ColorKey& key) {
  if (key.low != key_.low || key.high != key_.high || rows_.size() != size_t(pixels.height)) {
    rows_.resize(size_t(pixels.height));
    key_ = key;
    MarkAllChanged();
  }
  const int top = std::max(changedTop_, 0);
  const int bottom = std::min(changedBottom_, pixels.height);
  for (int y = top; y < bottom; ++y) ScanRow(pixels.Row<uint16_t>(y), pixels.width, rows_[size_t(y)]);
  changedTop_ = changedBottom_ = 0;
}

bool OpaqueRuns::Covers(int row, int left, int right) const {
  if (row < 0 || size_t(row) >= rows_.size()) return false;
  for (const Run& run : rows_[size_t(row)]) {
    // A keyed pixel separates neighbouring runs, so one run must hold the whole span: 2 to 8 is
    // not covered by runs 0-5 and 6-12.
    if (run.begin <= left && run.end >= right) return true;
  }
  return false;
}

void OpaqueRuns::ScanRow(const uint16_t* row, int width, std::vector<Run>& runs) const {
  const uint16_t low = uint16_t(key_.low);
  const uint16_t high = uint16_t(key_.high);
  auto keyed = [&](int x) { return row[x] >= low && row[x] <= high; };
  runs.clear();
  for (int x = 0; x < width;) {
    while (x < width && keyed(x)) ++x;
    const int begin = x;
    while (x < width && !keyed(x)) ++x;
    // A row ending in keyed pixels leaves begin at width, which must not become an empty run.
    if (x > begin) runs.push_back({begin, x});
  }
}

void OpaqueRuns::Copy(const PixelBuffer& target, const Rect& targetArea, const PixelBuffer& source,
                      const Rect& sourceArea) const {
  const long shiftX = long(sourceArea.left) - targetArea.left;
  const long shiftY = long(sourceArea.top) - targetArea.top;
  const Span columns = SourceSpan(sourceArea.left, sourceArea.right, source.width, shiftX, target.width);
  const Span rows = SourceSpan(sourceArea.top, sourceArea.bottom, std::min<long>(source.height, long(rows_.size())),
                               shiftY, target.height);
  for (long y = rows.first; y < rows.end; ++y) {
    const uint16_t* in = source.Row<uint16_t>(int(y));
    uint16_t* out = target.Row<uint16_t>(int(y - shiftY));
    for (const Run& run : rows_[size_t(y)]) {
      // ScanRow stores runs from left to right, so no later run can reach the columns either.
      if (run.begin >= columns.end) break;
      const long begin = std::max<long>(run.begin, columns.first);
      const long end = std::min<long>(run.end, columns.end);
      if (begin < end) std::memcpy(out + (begin - shiftX), in + begin, size_t(end - begin) * sizeof(uint16_t));
    }
  }
}

}  // namespace platform
