#pragma once
// The flight's frame as the pilots read it, and its scale: pixels to a
// degree near its centre, up and down as across, as the game's projection
// draws it (the window shows the frame scaled, which the eyes undo).

#include "render/view/field_of_view.h"

namespace screen_player {

inline constexpr int kFrameWidth = 640, kFrameHeight = 400;
inline const double kPixelsPerDegree = PixelsPerDegree(kFrameWidth);

}  // namespace screen_player
