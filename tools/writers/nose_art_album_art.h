#pragma once
// Stand-in art of the nose-art albums (pages 24 and 93): the room art of the
// layout with album sheet 1 (nose arts 1 to 9) at the picture spots of the
// page and sheet 2 (nose arts 10 to 18) in the cell of the "Pages" item,
// each picture at the same place of its sheet.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

bool IsNoseArtAlbum(PageId pageId);
Bmp8Image MakeNoseArtAlbumArt(const GridPageLayout& layout);

}  // namespace writers
