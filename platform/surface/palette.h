#pragma once
// A 256-entry colour palette for 8-bit surfaces.

#include <array>
#include <cstdint>

#include "platform/surface/ref_counted.h"
#include "platform/surface/surface_result.h"

namespace platform {

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};

class Palette : public RefCounted {
 public:
  static constexpr int kEntryCount = 256;

  // A palette of black entries.
  Palette();

  SurfaceResult GetEntries(int start, int count, PaletteEntry* out) const;
  SurfaceResult SetEntries(int start, int count, const PaletteEntry* entries);

  const PaletteEntry& Entry(int index) const { return entries_[index & 0xFF]; }

  // The entries as 0xAARRGGBB values, alpha opaque, as the 3D device takes
  // them.
  const uint32_t* Argb() const { return argb_.data(); }

 private:
  std::array<PaletteEntry, kEntryCount> entries_{};
  std::array<uint32_t, kEntryCount> argb_{};
};

}  // namespace platform
