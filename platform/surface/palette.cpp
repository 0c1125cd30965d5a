/*
 * Keeps palette entries in two forms, as given and as opaque 32-bit colours, which SetEntries
 * updates together.
 */
#include "platform/surface/palette.h"

namespace platform {
namespace {

// Subtracting start keeps the test from overflowing, as start + count could: from 250, a count of
// 6 passes and 7 fails.
bool InRange(int start, int count) { return start >= 0 && count >= 0 && count <= Palette::kEntryCount - start; }

}  // namespace

Palette::Palette() { argb_.fill(0xFF000000u); }

SurfaceResult Palette::GetEntries(int start, int count, PaletteEntry* out) const {
  if (!out || !InRange(start, count)) return SurfaceInvalidParams;
  for (int i = 0; i < count; ++i) out[i] = entries_[start + i];
  return SurfaceOk;
}

SurfaceResult Palette::SetEntries(int start, int count, const PaletteEntry* entries) {
  if (!entries || !InRange(start, count)) return SurfaceInvalidParams;
  for (int i = 0; i < count; ++i) {
    const PaletteEntry& entry = entries[i];
    entries_[start + i] = entry;
    // Red 255, green 128, blue 0 becomes 0xFFFF8000; flags are left out.
    argb_[start + i] = 0xFF000000u | uint32_t(entry.red) << 16 | uint32_t(entry.green) << 8 | entry.blue;
  }
  return SurfaceOk;
}

}  // namespace platform
