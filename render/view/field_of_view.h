#pragma once
// The 3D view's field of view. The projection (CViewObj) scales x/z and y/z
// by kViewProjectionScale, and every viewport maps -1..1 across its width, so
// a point x to the side at depth z shows kViewProjectionScale * x / z
// half-widths off the view's centre: the view spans 2 atan(1/2), 53.13
// degrees, across, whatever the screen's size.

#include <cmath>

#include "core/units.h"

inline constexpr float kViewProjectionScale = 2.0f;

// Pixels to a degree off the centre of a view `width` pixels wide (a 640-wide
// frame: 11.2), near the centre.
inline double PixelsPerDegree(int width) {
  return width / 2.0 * double(kViewProjectionScale) * std::tan(double(kDegreesToRadians));
}
