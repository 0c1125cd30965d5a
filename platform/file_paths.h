#pragma once
// Game paths as the data files and the code spell them ("KelvoData\\Texmaps.tmr",
// "playerdata//afplayerdata.dat") resolved against the real folder tree:
// backslashes become '/', repeated separators collapse, and each component
// matches an existing file or folder without regard to case. Components that
// do not exist keep the spelling given, so new files are created as named.

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

std::string ResolvePath(std::string_view gamePath);

// fopen on the resolved path.
FILE* OpenFile(std::string_view gamePath, const char* mode);

}  // namespace platform
