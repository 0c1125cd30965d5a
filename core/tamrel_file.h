#pragma once
// Reader of the packed art archives (".tmr"). An archive is a 32-bit entry
// count N, N directory entries of 35 bytes (a 32-bit data offset and a
// 31-byte zero-terminated name), sorted by name without regard to case, then
// the entry data. An entry's size is the next entry's offset minus its own;
// the last entry only marks the end of the data and is never loaded.
//
// Callers work through handle slots: Find claims a slot, Load fills its
// buffer, Unload frees the buffer and ReleaseHandle gives the slot back.
//
// The whole directory is checked when the archive opens, so that nothing
// read from the file can point outside it later: the count must fit the
// file, every offset must lie between the end of the directory and the end
// of the file without ever decreasing, the last (the end marker) at the end
// of the file, and every name must end inside its 31 bytes. An archive that
// fails any of these does not open.

#include <cstdint>

// One directory entry as stored in the file.
inline constexpr int kArchiveEntrySize = 35;
inline constexpr int kArchiveNameSize = 31;
// Names are compared on at most this many characters (the name field
// without its terminator).
inline constexpr int kArchiveNameCompareLength = kArchiveNameSize - 1;

struct ArchiveHandle {
  int32_t bInUse;
  int32_t Offset;  // the entry's data offset in the file
  int32_t Size;    // the entry's size
  const uint8_t* pEntry;
  uint8_t* pData;  // the loaded buffer or null
};

class TamrelFile {
 public:
  int hFile;
  ArchiveHandle* pSlots;
  uint32_t NumEntries;
  int32_t NumSlots;
  int32_t bOpen;
  int32_t NumLoaded;
  uint8_t* pDirectory;  // NumEntries x 35 bytes, as in the file
  int32_t FilePos;      // where this object last left the file; -1 after a failed read
  // Why the last Open failed, in the words of a message to the player ("its
  // directory is damaged"); null after one that succeeded.
  const char* OpenFault = nullptr;

  TamrelFile();
  // Deleting an archive frees everything it holds, loaded buffers included.
  ~TamrelFile();
  TamrelFile(const TamrelFile&) = delete;
  TamrelFile& operator=(const TamrelFile&) = delete;

  int Open(const char* path, int slots);
  // Refused (the archive stays open) while buffers are loaded.
  void Close();
  ArchiveHandle* Find(const char* name);
  // A new buffer with `length` bytes from `offset` within the entry (0: the
  // rest of the entry), or null. A handle that already holds a buffer must be
  // unloaded first.
  uint8_t* Load(ArchiveHandle* handle, int32_t offset, int32_t length);
  int Unload(ArchiveHandle* handle);
  int ReleaseHandle(ArchiveHandle* handle);

 private:
  int ReadAt(uint8_t* buffer, int32_t fileOffset, int32_t length);
  // Null when the directory is sound, else what is wrong with it.
  const char* ReadDirectory();
  bool DirectoryIsSound(int64_t fileSize) const;
  bool IsOwnClaimedHandle(const ArchiveHandle* handle) const;
  int32_t EntryOffset(uint32_t index) const;
  void FreeEverything();
};

// Case-insensitive comparison of the names of two directory entries (the
// bytes from offset 4 of each), on at most kArchiveNameCompareLength
// characters.
int CompareArchiveNames(const void* entryA, const void* entryB);
