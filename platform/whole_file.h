#pragma once
// Files read and written whole. A replacement is written to "<file>.tmp" in
// the same folder, flushed to the disk and renamed over the file, so a crash
// or a failed write at any point leaves either the old file or the new one.
// The temporary file is always made new: whatever already has its name (a
// leftover, a link, a named pipe, an empty folder) is removed first, never
// opened or followed, so a save writes only the file it names.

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

// Why a read failed, in the words of a message to the player: "the file is
// missing".
const char* DescribeReadFailure(WholeFileRead read);

// Why a save failed; None when it was done.
enum class SaveError {
  None,
  DiskFull,
  TooLarge,  // past the process's file size limit
  ReadOnlyFile,
  ReadOnlyFolder,
  ReadOnlyDisk,
  NotAFile,           // a folder, a named pipe or a device has the file's name
  NotReadable,        // the stored file, to be updated, cannot be read
  TemporaryInTheWay,  // a folder that is not empty has the temporary's name
  NoFolder,
  Failed,
};

// The cause in the words of a message to the player: "the disk is full".
const char* DescribeSaveError(SaveError error);

// Puts bytes in place of the file's contents (the file is made when missing,
// and a replaced file keeps its mode); false when any step failed, and then
// the file is as it was. A file that a plain write could not open, or that
// has no write permission bit, or that is not a regular file, is not
// replaced.
SaveError ReplaceWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes);

enum class WholeFileCreate { Created, Exists, Failed };

// Makes the file with bytes only when no file of that name exists; an
// existing file is never touched. Why it failed goes to `failure` when given.
WholeFileCreate CreateWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes,
                                SaveError* failure = nullptr);

// Removes whatever has the name "<file>.tmp": what a replacement of the
// file left behind when the program was killed while writing it, or
// anything else put there (a folder only when it is empty).
void RemoveReplacementLeftover(std::string_view gamePath);

// A write past the process's file size limit (ulimit -f) then fails like a
// write to a full disk instead of ending the program with SIGXFSZ.
void FailWritesPastFileSizeLimit();

// Makes the folder when no folder of that name (in any case) exists; None
// when the folder is there, else why it cannot be made (a read-only disk or
// folder, a missing folder above it, a file of its name).
SaveError MakeFolder(std::string_view gamePath);

}  // namespace platform
