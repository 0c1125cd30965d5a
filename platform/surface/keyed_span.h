#pragma once
// One row of a colour-keyed copy: source pixels whose value lies inside the
// key range are skipped, the others replace the target's.

#include <cstddef>
#include <cstdint>

namespace platform {

// Each pixel on its own; any pixel size.
template <typename Pixel>
void CopyKeyedSpanPixelByPixel(Pixel* out, const Pixel* in, size_t count, Pixel low, Pixel high) {
  for (size_t i = 0; i < count; ++i) {
    Pixel value = in[i];
    if (value >= low && value <= high) continue;
    out[i] = value;
  }
}

// The same result for 16-bit pixels, eight at a time where the processor
// has SSE2; groups wholly inside the key are not written at all.
void CopyKeyedSpan16(uint16_t* out, const uint16_t* in, size_t count, uint16_t low, uint16_t high);

}  // namespace platform
