#pragma once
// The one copy of every picture-swap device: a state picture of the view art
// onto the overlay surface at (x, y), opaque, waiting for the blitter. A
// copy that fails is reported as "ERROR <number> - Error Blitting <what> to
// Overlay Surface!" with the blitter's reason, once: the caller's flag
// remembers the report, so a copy that keeps failing is retried every pass
// without a message box in every frame.

#include <cstdint>

#include "cockpit/panels/indicator_record.h"

namespace platform {
class Surface;
}  // namespace platform

// Test hooks: an observer told of every copy about to be made, and how many
// copies may still succeed before every further one fails (negative, the
// default, never fails).
inline void (*ObservePictureCopy)(int32_t x, int32_t y, const PanelRect& rect) = nullptr;
inline int32_t PictureCopiesBeforeFailure = -1;

bool CopyPicture(platform::Surface* overlay, int32_t x, int32_t y, platform::Surface* art, const PanelRect& rect,
                 const char* errorNumber, const char* what, bool& reported);
