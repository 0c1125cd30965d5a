#pragma once
// Hue, saturation and lightness of a pixel, each 0..1 (hue 0 red, 1/3
// green, 2/3 blue), and the bounds on them a probe counts pixels by. They
// are reckoned on 16-bit channels in the steps ImageMagick's hue, saturation
// and lightness take, so that a pixel exactly on a bound falls on the side
// it falls on there.

#include <optional>
#include <string_view>

#include "tools/frame_probe/rgb_picture.h"

namespace frame_probe {

struct Hsl {
  double hue = 0, saturation = 0, lightness = 0;
};

Hsl ToHsl(Rgb pixel);

// One bound written NAME<VALUE or NAME>VALUE, NAME one of hue, saturation
// and lightness: "hue<0.11".
struct HslBound {
  enum class Part { Hue, Saturation, Lightness } part = Part::Hue;
  bool below = true;  // < when true, > otherwise
  double value = 0;

  bool Holds(const Hsl& hsl) const;
};

std::optional<HslBound> ParseHslBound(std::string_view text);

}  // namespace frame_probe
