#pragma once
// Stand-in art of the custom-combat page and its aircraft lists:
// "ccombat.bmp" (640 x 1865: the controls' places labelled on the page, and
// below row 480 every item frame where the layout shelves it),
// "ccombat planes.bmp" (the 25 aircraft pictures and two empty places, each
// labelled with its aircraft), "cust_listper.bmp" and "aclistall.bmp" (each
// list row's aircraft written in its spot's row, and the way back).

#include <vector>

#include "tools/writers/archive_writer.h"

namespace writers {

std::vector<ArchiveSource> CustomCombatArtSources();

}  // namespace writers
