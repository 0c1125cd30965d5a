/*
 * Parses colours and tests single pixels against percentage bounds. Channels are multiplied by 257
 * and percentages by 655.36, so both sides of a comparison are in 16-bit units. Malformed colour
 * text ends in nullopt, while the two tests have no failure result.
 */
#include "tools/frame_probe/colour_match.h"

#include <cmath>

#include "tools/frame_probe/number_text.h"

namespace frame_probe {
namespace {

constexpr double kChannelScale = 257.0;            // 8-bit value to 16-bit
constexpr double kPercentOfRange = 65536 / 100.0;  // a percentage to 16-bit

std::optional<uint8_t> ParseChannel(std::string_view text) {
  const auto value = ParseWhole(text);
  if (!value || *value > 255) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

double Squared(int a, int b) {
  const double difference = (a - b) * kChannelScale;
  return difference * difference;
}

}  // namespace

std::optional<Rgb> ParseColour(std::string_view text) {
  constexpr std::string_view kOpen = "rgb(";
  // Both ends matched means at least five characters, so the length below cannot wrap.
  if (!text.starts_with(kOpen) || !text.ends_with(')')) return std::nullopt;
  text = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
  const auto parts = SplitInThree(text);
  if (!parts) return std::nullopt;
  const auto r = ParseChannel((*parts)[0]);
  const auto g = ParseChannel((*parts)[1]);
  const auto b = ParseChannel((*parts)[2]);
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

bool IsNear(Rgb pixel, Rgb colour, double fuzzPercent) {
  const double fuzz = fuzzPercent * kPercentOfRange;
  const double distance = Squared(pixel.r, colour.r) + Squared(pixel.g, colour.g) + Squared(pixel.b, colour.b);
  // The mean over three channels is cleared by multiplying, which avoids a root. At 6% the fuzz is
  // 3932.16, so a difference of 15 in all three channels (3855) is near and 16 (4112) is not.
  return distance <= 3.0 * fuzz * fuzz;
}

bool IsDark(Rgb pixel, double percent) {
  const double r = pixel.r * kChannelScale, g = pixel.g * kChannelScale, b = pixel.b * kChannelScale;
  const double luma = 0.212656 * r + 0.715158 * g + 0.072186 * b;
  // The weights add up to 1, so a grey of 127 gives 32639, dark at 50% (32768), while 128 gives
  // 32896 and is not.
  return std::floor(luma + 0.5) <= percent * kPercentOfRange;
}

}  // namespace frame_probe
