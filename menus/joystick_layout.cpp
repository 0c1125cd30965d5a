#include "menus/joystick_layout.h"

namespace {

constexpr int32_t kRowsPerColumn = 9;
constexpr int32_t kColumnStep = 187;
constexpr int32_t kRowStep = 26;
// A box's spot: 150 x 20 from the box.
constexpr int32_t kSpotWidth = 150;
constexpr int32_t kSpotHeight = 20;

}  // namespace

LayoutPoint JoyBoxAt(int32_t i) { return {43 + kColumnStep * (i / kRowsPerColumn), 66 + kRowStep * (i % kRowsPerColumn)}; }

// The stated corners are inclusive; the rectangle here ends one further.
LayoutRect JoyBoxSpot(int32_t i) {
  const LayoutPoint at = JoyBoxAt(i);
  return {at.x, at.y, at.x + kSpotWidth + 1, at.y + kSpotHeight + 1};
}
