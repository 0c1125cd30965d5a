#pragma once
// Stand-in art of the loading page shown while a flight is built: the wait
// pictures (640 x 400, a sky, the ground and an aircraft seen from the side)
// and the watch gauge (five clock faces, one per build stage, each filled a
// fifth further), as 8-bit palettised pictures.

#include <array>
#include <string>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// The archive names of the distinct wait pictures and of the watch gauge.
std::vector<std::string> WaitPictureNames();
extern const char* const kWatchPictureName;

// The watch faces: (left, top, right, bottom) of each stage in the gauge.
struct WatchRect {
  int left, top, right, bottom;
};
extern const std::array<WatchRect, 5> kWatchRects;

Bmp8Image MakeWaitPicture(int variant);
Bmp8Image MakeWatchGauge();

// The wait pictures and the watch gauge as entries of the real-time art
// archive. The watch picture's name is longer than an archive name holds, so
// its entry carries the first 30 characters, as the archive keeps them.
std::vector<ArchiveSource> WaitPageSources();
std::vector<ArchiveEntry> WaitPageEntries();

}  // namespace writers
