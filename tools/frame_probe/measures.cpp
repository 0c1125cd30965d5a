/*
 * Walks the pixels of an area row by row and reduces them to a share, a mean, a count or a list of
 * places. The shares go through ShareOf, which hands a predicate the pixel and its frame
 * coordinates; the colour and HSL rules themselves come from IsNear, IsDark and HslBound. Nothing
 * here checks coordinates, so areas must lie inside their pictures and have at least one pixel, as
 * ClipArea's results do.
 */
#include "tools/frame_probe/measures.h"

#include <algorithm>

#include "tools/frame_probe/colour_match.h"

namespace frame_probe {
namespace {

// The share of the area's pixels for which `counts` holds.
template <typename Counts>
double ShareOf(const RgbPicture& picture, const Area& area, Counts counts) {
  int64_t counted = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) counted += counts(picture.At(x, y), x, y) ? 1 : 0;
  }
  // The width becomes a double before the product, which could otherwise overflow an int. An area
  // of no pixels would give 0/0.
  return static_cast<double>(counted) / (static_cast<double>(area.width) * area.height);
}

}  // namespace

double ColourShare(const RgbPicture& picture, const Area& area, Rgb colour, double fuzzPercent) {
  return ShareOf(picture, area, [&](Rgb pixel, int, int) { return IsNear(pixel, colour, fuzzPercent); });
}

std::vector<Place> NearPixels(const RgbPicture& picture, const Area& area, Rgb colour, double fuzzPercent) {
  std::vector<Place> places;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (IsNear(picture.At(x, y), colour, fuzzPercent)) places.push_back({x - area.x, y - area.y});
    }
  }
  return places;
}

double DarkShare(const RgbPicture& picture, const Area& area, double percent) {
  return ShareOf(picture, area, [&](Rgb pixel, int, int) { return IsDark(pixel, percent); });
}

double MeanSaturation(const RgbPicture& picture, const Area& area) {
  double sum = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) sum += ToHsl(picture.At(x, y)).saturation;
  }
  // Each pixel weighs the same, however dark it is; greys add 0 but still count in the divisor.
  return sum / (static_cast<double>(area.width) * area.height);
}

bool Disc::Covers(int px, int py) const {
  const int64_t dx = px - x, dy = py - y;
  // Squares are taken in 64 bits, since those of large distances overflow an int. With radius 2,
  // an offset of (1,1) is covered (2 <= 4) and (2,1) is not (5 > 4); radius 0 covers the centre
  // alone.
  return dx * dx + dy * dy <= static_cast<int64_t>(radius) * radius;
}

double HslShare(const RgbPicture& picture, const Area& area, const std::vector<HslBound>& bounds,
                const Disc* blackened) {
  return ShareOf(picture, area, [&](Rgb pixel, int x, int y) {
    // Blackened pixels stay in the divisor, and with all three components 0 they can still meet a
    // bound such as hue<0.11.
    const Hsl hsl = ToHsl(blackened && blackened->Covers(x, y) ? Rgb{} : pixel);
    // An empty list of bounds holds for every pixel, giving a share of 1.
    return std::all_of(bounds.begin(), bounds.end(), [&](const HslBound& bound) { return bound.Holds(hsl); });
  });
}

// Pairs pixels by their offset from each area's corner. The loops run on the first area's size
// alone, so the second must be at least as large.
int64_t DifferingPixels(const RgbPicture& a, const Area& areaA, const RgbPicture& b, const Area& areaB) {
  int64_t differing = 0;
  for (int y = 0; y < areaA.height; ++y) {
    for (int x = 0; x < areaA.width; ++x) {
      differing += a.At(areaA.x + x, areaA.y + y) == b.At(areaB.x + x, areaB.y + y) ? 0 : 1;
    }
  }
  return differing;
}

}  // namespace frame_probe
