#pragma once
// The backdrop of a room page's art: the menu palette with the close-up
// tints, the variant's title in the title strip over a band in the
// variant's own tint, the dark foot behind the control panel, and the
// objects the page's spots show (a building, a cabinet) as labelled boxes.

#include <cstdint>
#include <vector>

#include "career/grid_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// The colour of a close-up picture's frame k (palette index 80 + k).
inline constexpr int kCloseupTints = 8;
uint8_t CloseupTintIndex(int frame);
std::vector<BmpColor> RoomPalette();

Bmp8Image RoomBackdrop(const GridPageLayout& layout, int32_t variant);

}  // namespace writers
