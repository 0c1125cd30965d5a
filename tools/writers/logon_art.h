#pragma once
// Stand-in art of the logon page: "Logon.bmp" (the page with the table's
// frame and, below row 480, the frames of its buttons, message panel, title
// bar and column headings), the work and blank surfaces of the eight empty
// roster rows, and one hand picture of four frames per service.

#include <vector>

#include "tools/writers/archive_writer.h"

namespace writers {

std::vector<ArchiveSource> LogonArtSources();

}  // namespace writers
