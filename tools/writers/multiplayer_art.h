#pragma once
// Stand-in art of the multiplayer pages in the menu art archive: the pages'
// own pictures drawn from their layouts (choice lines, lamps, buttons and
// the item frames below 480), the name entry window of page 105 and the
// Network page's work surface with its eight name strips and kill fields,
// each also as its clean blank copy. Deterministic.

#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

Bmp8Image MakeNameEntryArt();
Bmp8Image MakeNetworkBoxesArt();
// Every picture of pages 105, 106 and 108, by art name.
std::vector<ArchiveSource> MultiplayerArtSources();

}  // namespace writers
