#pragma once
// Stand-in art of the career pages built from layout tables: one picture
// per background variant (the room's caption, the objects its spots show,
// its panel with every lamp and button dark at its place, and the lit,
// pressed and close-up frames of its items in cells below row 480) and the
// associated surfaces (the mission maps, texts and recon photos drawn from
// the career missions, letters with their text, other surfaces as labelled
// pictures, each with the cells drawn from it below).

#include <vector>

#include "career/pages/career_layout.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

std::vector<ArchiveSource> CareerPageArtSources(const CareerPageLayout& layout);
// The picture of background variant `variant`.
Bmp8Image CareerBackgroundPicture(const CareerPageLayout& layout, int32_t variant);

// The colour of a close-up picture's frame k (palette index 80 + k).
inline constexpr int kCloseupTints = 8;
BmpColor CloseupTint(int frame);
uint8_t CloseupTintIndex(int frame);

}  // namespace writers
