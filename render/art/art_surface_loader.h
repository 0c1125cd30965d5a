#pragma once
// Art surfaces: bitmaps of any depth from an archive entry or a BMP file,
// drawn through GDI into plain system-memory surfaces in the display
// format. The screen layer, the menus and the cockpit draw from them.

#include <cstddef>
#include <cstdint>

#include "platform/surface/surface_result.h"

namespace platform {
class Bitmap;
class DisplayDevice;
class Surface;
}  // namespace platform
class TamrelFile;

// Null without an archive; otherwise the entry named by the part of `path`
// after its last backslash (dd_create_archive_surface).
platform::Surface* dd_load_archive_surface(platform::DisplayDevice* directDraw, const char* path, int unusedA,
                                           int unusedB, TamrelFile* archive);

// A surface holding archive entry `name`; null, with the failure reported,
// when the entry is missing, unreadable or cannot be drawn.
platform::Surface* dd_create_archive_surface(platform::DisplayDevice* directDraw, const char* name, int unusedA,
                                             int unusedB, TamrelFile* archive);

// The same on the entry's bytes.
platform::Surface* CreateArchiveSurface(platform::DisplayDevice* directDraw, const char* name, const uint8_t* data,
                                        size_t size);

// A surface holding the BMP file `name` (the program has no bitmap
// resources); null when it cannot be read or no surface can be made.
platform::Surface* dd_load_bitmap(platform::DisplayDevice* directDraw, const char* name, int width, int height);

// Stretches the area (x, y, width, height) of the bitmap onto the whole
// surface; a width or height of 0 takes the bitmap's own. The result of
// getting the surface's device context; a generic failure without a bitmap
// or surface.
platform::SurfaceResult dd_copy_bitmap(platform::Surface* surface, const platform::Bitmap* bitmap, int x, int y,
                                       int width, int height);
