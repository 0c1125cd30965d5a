#pragma once
// The measures the program tests take of an area of a captured frame. Each
// takes an area already clipped to the picture (ClipArea).

#include <cstdint>
#include <vector>

#include "tools/frame_probe/area.h"
#include "tools/frame_probe/hsl.h"
#include "tools/frame_probe/rgb_picture.h"

namespace frame_probe {

// The share of the area's pixels near the colour (IsNear).
double ColourShare(const RgbPicture& picture, const Area& area, Rgb colour, double fuzzPercent);

// The pixels near the colour, as places relative to the area's corner, row
// by row.
struct Place {
  int x = 0, y = 0;
  bool operator==(const Place&) const = default;
};
std::vector<Place> NearPixels(const RgbPicture& picture, const Area& area, Rgb colour, double fuzzPercent);

// The share of the area's pixels that are dark (IsDark).
double DarkShare(const RgbPicture& picture, const Area& area, double percent);

// The mean saturation of the area's pixels.
double MeanSaturation(const RgbPicture& picture, const Area& area);

// A disc of the frame (centre and radius in frame pixels) painted black
// before a measure: a pixel whose centre lies on or inside the circle.
struct Disc {
  int x = 0, y = 0, radius = 0;
  bool Covers(int px, int py) const;
};

// The share of the area's pixels whose hue, saturation and lightness keep
// every bound, the pixels under `blackened` (if any) taken as black.
double HslShare(const RgbPicture& picture, const Area& area, const std::vector<HslBound>& bounds,
                const Disc* blackened);

// The number of pixels that differ in any channel between two areas of one
// size.
int64_t DifferingPixels(const RgbPicture& a, const Area& areaA, const RgbPicture& b, const Area& areaB);

}  // namespace frame_probe
