#include "platform/surface/blitter.h"

#include <cstring>
#include <vector>

#include "platform/surface/keyed_span.h"

namespace platform {
namespace {

// For one axis: the target positions that receive a source pixel, and for
// each the source position it samples.
struct AxisSamples {
  int first = 0;             // first target position
  std::vector<int> sources;  // source position of each target position from `first`
};

// Target positions t in [targetStart, targetStart + targetLength) clipped to
// [0, targetLimit) take source position sourceStart + floor((2i + 1) *
// sourceLength / (2 * targetLength)) with i = t - targetStart; positions
// whose source lies outside [0, sourceLimit) are dropped. The kept ones are
// contiguous because the mapping only grows.
AxisSamples SampleAxis(int targetStart, int targetLength, int targetLimit, int sourceStart, int sourceLength,
                       int sourceLimit) {
  AxisSamples axis;
  long from = std::max<long>(targetStart, 0);
  long to = std::min<long>(long(targetStart) + targetLength, targetLimit);
  for (long t = from; t < to; ++t) {
    long i = t - targetStart;
    long s = sourceStart + (2 * i + 1) * long(sourceLength) / (2 * long(targetLength));
    if (s < 0 || s >= sourceLimit) continue;
    if (axis.sources.empty()) axis.first = int(t);
    axis.sources.push_back(int(s));
  }
  return axis;
}

template <typename Pixel>
void FillRows(const PixelBuffer& target, const Rect& area, uint32_t value) {
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* row = target.Row<Pixel>(y);
    std::fill(row + area.left, row + area.right, Pixel(value));
  }
}

bool IsStraightCopy(const AxisSamples& axis) {
  return axis.sources.empty() || axis.sources.back() - axis.sources.front() == int(axis.sources.size()) - 1;
}

// One target row from the source row `in`: as one span when the columns
// are `contiguous`, else sampled column by column.
template <typename Pixel>
void CopyRow(Pixel* out, const Pixel* in, const AxisSamples& columns, bool contiguous, const ColorKey* key,
             KeyedRows keyedRows) {
  const size_t count = columns.sources.size();
  if (contiguous && !key) {
    std::memcpy(out, in + columns.sources.front(), count * sizeof(Pixel));
    return;
  }
  if (contiguous && sizeof(Pixel) == 2 && keyedRows == KeyedRows::InGroups) {
    CopyKeyedSpan16(reinterpret_cast<uint16_t*>(out), reinterpret_cast<const uint16_t*>(in) + columns.sources.front(),
                    count, uint16_t(key->low), uint16_t(key->high));
    return;
  }
  for (size_t c = 0; c < count; ++c) {
    Pixel value = in[columns.sources[c]];
    if (key && value >= key->low && value <= key->high) continue;
    out[c] = value;
  }
}

template <typename Pixel>
void CopyRows(const PixelBuffer& target, const PixelBuffer& source, const AxisSamples& columns,
              const AxisSamples& rows, const ColorKey* key, KeyedRows keyedRows) {
  const bool contiguous = IsStraightCopy(columns);
  for (size_t r = 0; r < rows.sources.size(); ++r) {
    CopyRow(target.Row<Pixel>(rows.first + int(r)) + columns.first, source.Row<Pixel>(rows.sources[r]), columns,
            contiguous, key, keyedRows);
  }
}

bool SharesMemory(const PixelBuffer& a, const PixelBuffer& b) {
  const uint8_t* aEnd = a.bits + long(a.pitch) * a.height;
  const uint8_t* bEnd = b.bits + long(b.pitch) * b.height;
  return a.bits < bEnd && b.bits < aEnd;
}

// The source rows the copy reads, moved into a buffer of their own.
PixelBuffer DetachedCopy(const PixelBuffer& source, std::vector<uint8_t>& storage) {
  storage.assign(source.bits, source.bits + long(source.pitch) * source.height);
  PixelBuffer copy = source;
  copy.bits = storage.data();
  return copy;
}

}  // namespace

uint32_t MaskToDepth(uint32_t value, int bytesPerPixel) {
  if (bytesPerPixel >= 4) return value;
  return value & ((1u << (8 * bytesPerPixel)) - 1);
}

void FillPixels(const PixelBuffer& target, const Rect& area, uint32_t value) {
  Rect clipped = Intersect(area, {0, 0, target.width, target.height});
  if (clipped.IsEmpty()) return;
  value = MaskToDepth(value, target.bytesPerPixel);
  switch (target.bytesPerPixel) {
    case 1: FillRows<uint8_t>(target, clipped, value); break;
    case 2: FillRows<uint16_t>(target, clipped, value); break;
    case 4: FillRows<uint32_t>(target, clipped, value); break;
  }
}

void CopyPixels(const PixelBuffer& target, const Rect& targetArea, const PixelBuffer& source, const Rect& sourceArea,
                const ColorKey* key, KeyedRows keyedRows) {
  if (targetArea.IsEmpty() || sourceArea.IsEmpty() || target.bytesPerPixel != source.bytesPerPixel) return;
  AxisSamples columns = SampleAxis(targetArea.left, targetArea.Width(), target.width, sourceArea.left,
                                   sourceArea.Width(), source.width);
  AxisSamples rows = SampleAxis(targetArea.top, targetArea.Height(), target.height, sourceArea.top,
                                sourceArea.Height(), source.height);
  if (columns.sources.empty() || rows.sources.empty()) return;

  std::vector<uint8_t> storage;
  const PixelBuffer& from = SharesMemory(target, source) ? DetachedCopy(source, storage) : source;
  ColorKey masked;
  if (key) masked = {MaskToDepth(key->low, source.bytesPerPixel), MaskToDepth(key->high, source.bytesPerPixel)};
  const ColorKey* activeKey = key ? &masked : nullptr;
  switch (target.bytesPerPixel) {
    case 1: CopyRows<uint8_t>(target, from, columns, rows, activeKey, keyedRows); break;
    case 2: CopyRows<uint16_t>(target, from, columns, rows, activeKey, keyedRows); break;
    case 4: CopyRows<uint32_t>(target, from, columns, rows, activeKey, keyedRows); break;
  }
}

}  // namespace platform
