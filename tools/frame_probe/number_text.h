#pragma once
// Numbers in the words of a probe's command line: the whole text is the
// number, or there is none.

#include <array>
#include <optional>
#include <string_view>

namespace frame_probe {

// A whole number from 0 up to the int's largest.
std::optional<int> ParseWhole(std::string_view text);

// A finite decimal number such as 0.11 or 6.
std::optional<double> ParseDecimal(std::string_view text);

// A percentage written N% (6%, 12.5%), from 0 to 100.
std::optional<double> ParsePercent(std::string_view text);

// The three parts of a text written A,B,C, or none without two commas.
std::optional<std::array<std::string_view, 3>> SplitInThree(std::string_view text);

}  // namespace frame_probe
