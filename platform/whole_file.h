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
// file is missing when it or one of its folders does not exist. Only a
// regular file is read: a folder, a named pipe or a device in its place is
// a failed read, and opening it never waits for a writer.
WholeFileRead ReadWholeFile(std::string_view gamePath, size_t maxBytes, std::vector<uint8_t>& bytes);

// Puts bytes in place of the file's contents (the file is made when missing,
// and a replaced file keeps its mode); false when any step failed, and then
// the file is as it was. A file that a plain write could not open, or that
// has no write permission bit, or that is not a regular file, is not
// replaced.
bool ReplaceWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes);

enum class WholeFileCreate { Created, Exists, Failed };

// Makes the file with bytes only when no file of that name exists; an
// existing file is never touched.
WholeFileCreate CreateWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes);

// Removes the "<file>.tmp" that a replacement of the file left behind when
// the program was killed while writing it.
void RemoveReplacementLeftover(std::string_view gamePath);

// A write past the process's file size limit (ulimit -f) then fails like a
// write to a full disk instead of ending the program with SIGXFSZ.
void FailWritesPastFileSizeLimit();

// Makes the folder when no folder of that name (in any case) exists.
bool MakeFolder(std::string_view gamePath);

}  // namespace platform
