#pragma once
// Colour keys of art surfaces given as GDI colours: the surface's own pixel
// value for a colour is found by letting GDI write it and reading it back.

#include <cstdint>

#include "platform/surface/color_convert.h"
#include "platform/surface/surface_result.h"

namespace platform {
class Surface;
}

// The pixel value of `color` on the surface, cut to the surface's depth (all
// 32 bits on a 32-bit surface), or 0xFFFFFFFF (-1) when the surface cannot be
// locked. With color 0xFFFFFFFF the first pixel's value is returned as it is.
uint32_t dd_color_match(platform::Surface* surface, platform::ColorRef color);

// Sets the source colour key (low and high) to dd_color_match of the colour.
platform::SurfaceResult dd_set_color_key(platform::Surface* surface, platform::ColorRef color);
