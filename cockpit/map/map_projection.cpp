/*
 * Converts headings to symbol pictures, world positions to overlay pixels and pixels back to world
 * positions. The two fixed-scale maps count whole feet from a reference point, while other kinds
 * multiply by a pixel-per-foot factor.
 */
#include "cockpit/map/map_projection.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kWorldPixelsPerFoot = 0.00013674279f;
constexpr int32_t kWorldX = 231, kWorldY = 169;

struct FixedScale {
  int32_t feetPerPixel;
  int32_t east, north;  // feet at the reference point
  int32_t x, y;         // the reference point on the overlay
};
constexpr FixedScale kAirfieldScale = {180, 1303237, 774691, 268, 182};
constexpr FixedScale kAreaScale = {988, 1256157, 834304, 251, 54};

constexpr int32_t kLeft = 91, kRight = 360, kTop = 2, kBottom = 381;

// Upper heading (whole degrees) of each picture's band, in order.
struct HeadingBand {
  int32_t last;
  int32_t picture;
};
constexpr HeadingBand kBands[] = {{23, 4},  {44, 5},   {68, 6},   {88, 7},   {113, 8},  {134, 9},
                                  {158, 10}, {178, 11}, {203, 12}, {224, 13}, {248, 14}, {269, 15},
                                  {293, 0},  {315, 1},  {338, 2},  {359, 3}};

// Truncation towards zero, held inside the range of an int.
int32_t Truncate(float value) {
  // Written as a negation so that NaN also lands here. The limit of two thousand million leaves
  // room for the reference offsets in ProjectFixed without integer overflow.
  if (!(value > -2.0e9f)) return -2000000000;
  if (value > 2.0e9f) return 2000000000;
  return int32_t(value);
}

MapPoint ProjectFixed(const FixedScale& scale, float north, float east) {
  // Integer division drops the fraction towards zero: on the airfield map, offsets from -179 to
  // 179 feet stay on the reference pixel, and 180 moves one pixel.
  return {(Truncate(east) - scale.east) / scale.feetPerPixel + scale.x,
          (scale.north - Truncate(north)) / scale.feetPerPixel + scale.y};
}

}  // namespace

int32_t MapSymbolOfHeading(float headingDegrees) {
  int32_t h = Truncate(headingDegrees);
  if (headingDegrees - float(h) > 0.5f) ++h;
  // 359.7 rounds up to 360 and becomes 0, picture 4. Negative headings also match the first band,
  // and those above 360 fall through to the last picture.
  if (h == 360) h = 0;
  for (const HeadingBand& band : kBands) {
    if (h <= band.last) return band.picture;
  }
  return kBands[std::size(kBands) - 1].picture;
}

MapPoint ProjectOnMap(int32_t kind, float north, float east) {
  MapPoint point;
  if (kind == 1) {
    point = ProjectFixed(kAirfieldScale, north, east);
  } else if (kind == 2) {
    point = ProjectFixed(kAreaScale, north, east);
  } else {
    point = {Truncate(east * kWorldPixelsPerFoot) + kWorldX, kWorldY - Truncate(north * kWorldPixelsPerFoot)};
  }
  point.x = std::clamp(point.x, kLeft, kRight);
  point.y = std::clamp(point.y, kTop, kBottom);
  return point;
}

MapGround GroundAtMapPoint(int32_t kind, double x, double y) {
  const FixedScale* scale = kind == 1 ? &kAirfieldScale : kind == 2 ? &kAreaScale : nullptr;
  // Works in doubles with neither truncation nor clamping, so points outside the map window also
  // give a position.
  if (!scale) return {(kWorldY - y) / kWorldPixelsPerFoot, (x - kWorldX) / kWorldPixelsPerFoot};
  return {scale->north - (y - scale->y) * scale->feetPerPixel, scale->east + (x - scale->x) * scale->feetPerPixel};
}
