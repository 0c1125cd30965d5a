#include "tools/frame_probe/area.h"

#include <algorithm>
#include <cstdint>

#include "tools/frame_probe/number_text.h"

namespace frame_probe {
namespace {

// Splits off the text before the first of `separators`; the rest keeps the
// separator found.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const size_t end = std::min(text.find_first_of(separators), text.size());
  std::string_view head = text.substr(0, end);
  text.remove_prefix(end);
  return head;
}

bool TakeSeparator(std::string_view& text, char separator) {
  if (text.empty() || text.front() != separator) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<Area> ParseArea(std::string_view text) {
  const auto width = ParseWhole(TakeUntil(text, "x"));
  if (!width || !TakeSeparator(text, 'x')) return std::nullopt;
  const auto height = ParseWhole(TakeUntil(text, "+"));
  if (!height || !TakeSeparator(text, '+')) return std::nullopt;
  const auto x = ParseWhole(TakeUntil(text, "+"));
  if (!x || !TakeSeparator(text, '+')) return std::nullopt;
  const auto y = ParseWhole(text);
  if (!y || *width < 1 || *height < 1) return std::nullopt;
  return Area{*x, *y, *width, *height};
}

std::optional<Area> ClipArea(const Area& area, const RgbPicture& picture) {
  // Widened, since a parsed corner and size may each be near the int's largest.
  const int64_t right = std::min<int64_t>(int64_t{area.x} + area.width, picture.Width());
  const int64_t bottom = std::min<int64_t>(int64_t{area.y} + area.height, picture.Height());
  if (area.x >= right || area.y >= bottom) return std::nullopt;
  return Area{area.x, area.y, static_cast<int>(right - area.x), static_cast<int>(bottom - area.y)};
}

}  // namespace frame_probe
