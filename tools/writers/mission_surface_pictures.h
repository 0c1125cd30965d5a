#pragma once
// The pictures of the career missions that the mission map, mission text
// and recon photo pages show as their associated surfaces: frame f of the
// page's mission picture is the map, text or photo of the mission that
// frame stands for.

#include <cstdint>
#include <optional>

#include "core/page_ids.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/mission_briefing_art.h"

namespace writers {

// The picture of frame `frame` of page `pageId`'s mission picture; false
// for a page without mission pictures.
bool MissionSurfacePicture(PageId pageId, int32_t frame, int width, int height, Bmp8Image& picture);

// The relief that picture shows, if it shows any (the maps and photos).
std::optional<ReliefPicture> MissionSurfaceRelief(PageId pageId, int32_t frame, int width, int height);

}  // namespace writers
