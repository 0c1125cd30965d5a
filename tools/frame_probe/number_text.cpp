/*
 * Turns words into numbers with std::from_chars, which ignores the locale and skips no leading
 * spaces. Each parser also compares the end pointer with the end of the text, so "12x" is refused
 * instead of read as 12. ParsePercent builds on ParseDecimal and adds its own range.
 */
#include "tools/frame_probe/number_text.h"

#include <charconv>
#include <cmath>

namespace frame_probe {

std::optional<int> ParseWhole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for an int arrives as an error, not a wrapped value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // from_chars accepts "inf" and "nan", hence the test for a finite value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> ParsePercent(std::string_view text) {
  if (text.empty() || text.back() != '%') return std::nullopt;
  const auto value = ParseDecimal(text.substr(0, text.size() - 1));
  if (!value || *value < 0 || *value > 100) return std::nullopt;
  return value;
}

std::optional<std::array<std::string_view, 3>> SplitInThree(std::string_view text) {
  const size_t first = text.find(',');
  const size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  // Commas after the second stay in the third part: "1,2,3,4" gives "3,4", which ParseWhole then
  // refuses.
  return std::array{text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

}  // namespace frame_probe
