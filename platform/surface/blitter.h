#pragma once
// The pixel work of the 2D layer on locked pixel buffers: colour fills and
// copies with an optional source colour key and nearest-sample stretching.
// Rectangles may run off either buffer; only the parts inside both are
// touched.

#include <cstdint>

#include "platform/surface/pixel_buffer.h"
#include "platform/surface/rect.h"
#include "platform/surface/surface_desc.h"

namespace platform {

// A pixel value cut to the bits of a pixel of `bytesPerPixel` bytes.
uint32_t MaskToDepth(uint32_t value, int bytesPerPixel);

// Fills `area` (clipped to the buffer) with `value`.
void FillPixels(const PixelBuffer& target, const Rect& area, uint32_t value);

// How a keyed copy of unstretched rows of 16-bit pixels goes: several
// pixels at a time, or each on its own (the slower form they must match).
enum class KeyedRows { InGroups, PixelByPixel };

// Copies `sourceArea` of `source` onto `targetArea` of `target`, stretching
// by nearest sampling when the sizes differ. Both buffers have the same
// pixel size. Source pixels inside `key` are skipped when a key is given.
// Overlapping areas of one buffer are copied as if through a temporary copy.
void CopyPixels(const PixelBuffer& target, const Rect& targetArea, const PixelBuffer& source, const Rect& sourceArea,
                const ColorKey* key, KeyedRows keyedRows = KeyedRows::InGroups);

}  // namespace platform
