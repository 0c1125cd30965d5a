/*
 * Converts a pixel to hue, saturation and lightness, and parses and applies bounds on them.
 * ParseHslBound turns a word into an HslBound, whose Holds then picks one component of what ToHsl
 * returned. The order of the arithmetic in ToHsl matters, because its rounding decides pixels that
 * lie on a bound.
 */
#include "tools/frame_probe/hsl.h"

#include <algorithm>
#include <array>

#include "tools/frame_probe/number_text.h"

namespace frame_probe {

Hsl ToHsl(Rgb pixel) {
  constexpr double kScale = 1.0 / 65535.0;
  const double r = kScale * (pixel.r * 257), g = kScale * (pixel.g * 257), b = kScale * (pixel.b * 257);
  const double max = std::max(r, std::max(g, b));
  const double min = std::min(r, std::min(g, b));
  const double chroma = max - min;
  Hsl hsl;
  hsl.lightness = (max + min) / 2.0;
  // Greys keep hue and saturation 0. Leaving here also keeps black and white, whose spread is 0,
  // from dividing by zero.
  if (chroma <= 0.0) return hsl;
  if (max == r) {
    // Hue is in sixths of the circle here; adding 6 keeps it from going negative. For (255,0,51)
    // it is -0.2 + 6 = 5.8, or about 0.967 after scaling.
    hsl.hue = (g - b) / chroma + (g < b ? 6.0 : 0.0);
  } else if (max == g) {
    hsl.hue = 2.0 + (b - r) / chroma;
  } else {
    hsl.hue = 4.0 + (r - g) / chroma;
  }
  hsl.hue *= 60.0 / 360.0;
  // The largest chroma possible at this lightness, so that saturation reaches 1 at most, rounding
  // aside.
  const double spread = hsl.lightness <= 0.5 ? 2.0 * hsl.lightness : 2.0 - 2.0 * hsl.lightness;
  hsl.saturation = chroma / spread;
  return hsl;
}

bool HslBound::Holds(const Hsl& hsl) const {
  const double measured = part == Part::Hue ? hsl.hue : part == Part::Saturation ? hsl.saturation : hsl.lightness;
  // Both comparisons are strict: a component equal to the value fails either way.
  return below ? measured < value : measured > value;
}

std::optional<HslBound> ParseHslBound(std::string_view text) {
  struct Name {
    std::string_view word;
    HslBound::Part part;
  };
  constexpr std::array<Name, 3> kNames{{{"hue", HslBound::Part::Hue},
                                        {"saturation", HslBound::Part::Saturation},
                                        {"lightness", HslBound::Part::Lightness}}};
  const size_t sign = text.find_first_of("<>");
  if (sign == std::string_view::npos) return std::nullopt;
  const auto name = std::find_if(kNames.begin(), kNames.end(),
                                 [&](const Name& n) { return n.word == text.substr(0, sign); });
  const auto value = ParseDecimal(text.substr(sign + 1));
  // The value is not held to 0..1, so a bound outside that range parses and is then met by all
  // pixels or by none.
  if (name == kNames.end() || !value) return std::nullopt;
  return HslBound{name->part, text[sign] == '<', *value};
}

}  // namespace frame_probe
