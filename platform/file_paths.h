#pragma once
// Game paths as the data files and the code spell them ("KelvoData\\Texmaps.tmr",
// "playerdata//afplayerdata.dat") resolved against the real folder tree:
// backslashes become '/', repeated separators collapse, and each component
// matches an existing file or folder without regard to case. Components that
// do not exist keep the spelling given, so new files are created as named.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

std::string ResolvePath(std::string_view gamePath);

// fopen on the resolved path; a file opened only for reading must be a
// regular file (OpenRegularFileToRead).
FILE* OpenFile(std::string_view gamePath, const char* mode);

// True when the path names a regular file: not a folder, a named pipe or a
// device, which a reader would wait on or misread.
bool IsRegularFile(const std::string& path);

// A name under which the process opens again the file a descriptor holds
// (for libraries that take a name, not a descriptor).
std::string OpenDescriptorPath(int fd);

// An input stream on the resolved path; a closed one (which tests false)
// when the path names no regular file. Opening it never waits for a writer.
std::ifstream OpenInputFile(std::string_view gamePath, std::ios::openmode mode = std::ios::in);

}  // namespace platform
