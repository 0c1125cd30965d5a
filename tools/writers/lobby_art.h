#pragma once
// Stand-in art of the two lobby pages of a two-player game (36 and 4) from
// their layouts: the page's own picture (sub-page 2 with its buttons
// labelled, and the item frames in the rows below 480), the sub-page 1
// picture with the set-up buttons and its items' frames stacked below it,
// and the chat window's working and clean copies. The aircraft pictures are
// the custom-combat page's. Deterministic.

#include <vector>

#include "tools/writers/archive_writer.h"

namespace writers {

std::vector<ArchiveSource> LobbyArtSources();

}  // namespace writers
