#pragma once
// Stand-in art of the menu art archive "KelvoData\RelArtWork.tmr": for each
// built page a labelled picture (the page's name and id on a blue gradient,
// its buttons drawn and labelled where their hot spots are, and the item
// frames in the rows below 480) with its associated surfaces; the engine's
// error, not-available and loading pictures; and the menu cursor's arrow, a
// BMP file at the data root. 8-bit palettised, deterministic.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/page_layout.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"

namespace writers {

// A built front-end page: its knob lines as labelled boxes and every item
// frame in the rows below 480 (the page draws its items over the picture).
Bmp8Image MakeFrontEndPageArt(const FrontEndLayout& layout, const char* title);
// Associated surface `surface` (1 the first) of a built front-end page: each
// frame of an item drawn from it as a labelled picture.
Bmp8Image AssociatedSurfacePicture(const FrontEndLayout& layout, int surface);
// A 640 x 480 picture with a title and one line below it.
Bmp8Image MakeLabelledPicture(const char* title, const char* line);
// The 64 x 64 arrow on black (black is transparent).
Bmp8Image MakeCursorArrow();

// The engine's pictures and the art of the pages named (of every page when
// none are named), by the pages' art names, with every hot spot of those
// pages labelled.
std::vector<ArchiveEntry> MenuArtEntries(std::span<const PageId> pageIds = {});
// The archive "KelvoData/RelArtWork.tmr" of those pages and the cursor's
// picture below `root`.
bool WriteMenuData(const std::filesystem::path& root, std::span<const PageId> pageIds, std::string& error);

}  // namespace writers
