#pragma once
// Stand-in pictures of the 18 nose arts (career/nose_art.h): each a framed
// panel in a colour of its own with an emblem of its own (a disc, a diamond,
// a star of bars) and, where the picture is tall enough, its name; the
// number alone in a small picture. Any size, deterministic.

#include <cstdint>

#include "menus/page_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

void PaintNoseArt(Bmp8Image& image, const LayoutRect& area, int32_t id);

}  // namespace writers
