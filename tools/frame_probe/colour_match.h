#pragma once
// Which pixels a probe counts: the ones near a colour, and the dark ones.
// Both reckon on 16-bit channels (an 8-bit value v stands for v x 257 of
// 65535) with the sums and bounds of ImageMagick's -fuzz and of its grey
// -threshold, so that the scripts' percentages mean what they mean there,
// down to the pixels on a bound.

#include <optional>
#include <string_view>

#include "tools/frame_probe/rgb_picture.h"

namespace frame_probe {

// The colour written rgb(R,G,B), each channel 0..255.
std::optional<Rgb> ParseColour(std::string_view text);

// Whether the pixel lies within `fuzzPercent` of the colour: the root mean
// square of the three channels' differences is at most that share of 65536.
bool IsNear(Rgb pixel, Rgb colour, double fuzzPercent);

// Whether the pixel's grey, its Rec. 709 luma on the stored (not linear)
// values rounded to 16 bits, is at most `percent` of 65536.
bool IsDark(Rgb pixel, double percent);

}  // namespace frame_probe
