#pragma once
// Files read and written whole. A replacement is written to "<file>.tmp" in
// the same folder, flushed to the disk and renamed over the file, so a crash
// or a failed write at any point leaves either the old file or the new one.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum class WholeFileRead { Read, Missing, Failed };

// Reads at most maxBytes bytes of the file into bytes (emptied first). A
// file is missing when it or one of its folders does not exist.
WholeFileRead ReadWholeFile(std::string_view gamePath, size_t maxBytes, std::vector<uint8_t>& bytes);

// Puts bytes in place of the file's contents (the file is made when missing,
// and a replaced file keeps its mode); false when any step failed, and then
// the file is as it was. A file that a plain write could not open, or that
// has no write permission bit, is not replaced.
bool ReplaceWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes);

enum class WholeFileCreate { Created, Exists, Failed };

// Makes the file with bytes only when no file of that name exists; an
// existing file is never touched.
WholeFileCreate CreateWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes);

// Makes the folder when no folder of that name (in any case) exists.
bool MakeFolder(std::string_view gamePath);

}  // namespace platform
