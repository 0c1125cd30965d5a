/*
 * Opens an archive, checks its directory in memory and hands out entry data through a fixed array
 * of slots. Open reads the directory once; from then on Find searches memory alone, and Load
 * returns to the file through ReadAt, which uses FilePos to leave out needless seeks. A slot
 * passes from Find to Load to Unload to ReleaseHandle. NumLoaded counts the buffers still out, and
 * Close does nothing until it is back to zero.
 */
#include "core/tamrel_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/byte_order.h"
#include "platform/raw_file.h"

namespace {

constexpr int32_t kReadChunk = 0x4000;
constexpr int kHeaderSize = 4;

int LowerAscii(uint8_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

}  // namespace

// Serves both as the bsearch callback of Find and as the order check of DirectoryIsSound, so the
// two cannot disagree. Stopping at a zero found in both names keeps the bytes behind the
// terminator out of the result.
int CompareArchiveNames(const void* entryA, const void* entryB) {
  const auto* a = static_cast<const uint8_t*>(entryA) + 4;
  const auto* b = static_cast<const uint8_t*>(entryB) + 4;
  for (int i = 0; i < kArchiveNameCompareLength; ++i) {
    int difference = LowerAscii(a[i]) - LowerAscii(b[i]);
    if (difference != 0 || a[i] == 0) return difference;
  }
  return 0;
}

TamrelFile::TamrelFile()
    : hFile(0), pSlots(nullptr), NumEntries(0), NumSlots(0), bOpen(0), NumLoaded(0), pDirectory(nullptr), FilePos(0) {}

TamrelFile::~TamrelFile() {
  if (bOpen) FreeEverything();
}

int TamrelFile::Open(const char* path, int slots) {
  if (bOpen) return 0;
  NumLoaded = 0;
  OpenFault = "no handle slot was asked for";
  if (slots <= 0) return 0;
  pSlots = new ArchiveHandle[slots]();
  NumSlots = slots;
  hFile = platform::OpenFileToRead(path);
  if (hFile == -1) {
    OpenFault = errno == ENOENT || errno == ENOTDIR ? "the file is missing" : "it is no file that can be read";
    delete[] pSlots;
    pSlots = nullptr;
    NumSlots = 0;
    hFile = 0;
    return 0;
  }
  // Set before the directory is read, so that the destructor frees the slots and the file even if
  // an allocation in there throws.
  bOpen = 1;
  OpenFault = ReadDirectory();
  if (OpenFault) {
    FreeEverything();
    return 0;
  }
  return 1;
}

const char* TamrelFile::ReadDirectory() {
  int64_t fileSize = platform::FileSize(hFile);
  if (fileSize < kHeaderSize) return "it is too short to hold an entry count";
  // Offsets and FilePos are signed 32-bit values and could not address a larger file.
  if (fileSize > std::numeric_limits<int32_t>::max()) return "it is larger than 2 GB";
  FilePos = 0;
  uint8_t count[kHeaderSize];
  if (!ReadAt(count, 0, kHeaderSize)) return "it cannot be read";
  uint32_t entries = platform::LoadLE32(count);
  // Multiplied in 64 bits because a damaged count can overflow 32: 200,000,000 entries would take
  // 7,000,000,000 bytes. Passing this test also makes the narrowing to int32_t below lossless.
  if (int64_t(entries) * kArchiveEntrySize > fileSize - kHeaderSize) return "its entry count is larger than the file";
  NumEntries = entries;
  pDirectory = new uint8_t[size_t(entries) * kArchiveEntrySize];
  if (!ReadAt(pDirectory, kHeaderSize, int32_t(entries * kArchiveEntrySize))) return "it cannot be read";
  return DirectoryIsSound(fileSize) ? nullptr : "its directory is damaged";
}

// A directory is sound when it ends with its end marker (so it has at least
// one entry) at the end of the file, its offsets climb within the file, and
// its names are in the order the binary search of Find relies on: out of
// order, a name that is there would be reported missing long after the
// archive was opened. A count too small leaves the last entry read short of
// the file's end: the archive is refused then, instead of missing every
// entry past that count when it is asked for.
bool TamrelFile::DirectoryIsSound(int64_t fileSize) const {
  // Zero is tested first, as NumEntries - 1 would wrap to a huge index.
  if (NumEntries == 0 || EntryOffset(NumEntries - 1) != fileSize) return false;
  int64_t dataStart = kHeaderSize + int64_t(NumEntries) * kArchiveEntrySize;
  int64_t previous = dataStart;
  for (uint32_t i = 0; i < NumEntries; ++i) {
    int64_t offset = EntryOffset(i);
    // Since previous starts at the end of the directory, one comparison covers both the lower
    // bound and the climb. Equal offsets pass and mean an empty entry.
    if (offset < previous || offset > fileSize) return false;
    previous = offset;
    const uint8_t* entry = pDirectory + size_t(i) * kArchiveEntrySize;
    if (std::memchr(entry + 4, 0, kArchiveNameSize) == nullptr) return false;
    if (i > 0 && CompareArchiveNames(entry - kArchiveEntrySize, entry) > 0) return false;
  }
  return true;
}

int32_t TamrelFile::EntryOffset(uint32_t index) const {
  return platform::LoadLEInt32(pDirectory + size_t(index) * kArchiveEntrySize);
}

void TamrelFile::Close() {
  if (!bOpen || NumLoaded != 0) return;
  FreeEverything();
}

void TamrelFile::FreeEverything() {
  // A slot without a buffer holds null, which delete[] ignores. Handles and buffers given out
  // earlier are invalid after this.
  for (int32_t i = 0; i < NumSlots; ++i) delete[] pSlots[i].pData;
  delete[] pSlots;
  pSlots = nullptr;
  NumSlots = 0;
  delete[] pDirectory;
  pDirectory = nullptr;
  NumEntries = 0;
  platform::CloseFile(hFile);
  hFile = 0;
  NumLoaded = 0;
  bOpen = 0;
}

ArchiveHandle* TamrelFile::Find(const char* name) {
  if (!pDirectory || !name || name[0] == '\0') return nullptr;
  // Laid out like a directory entry so that the comparison can read it as one. At most 30
  // characters are copied, and the zeroed array keeps a longer name terminated.
  uint8_t key[kArchiveEntrySize] = {};
  std::strncpy(reinterpret_cast<char*>(key + 4), name, kArchiveNameCompareLength);
  const auto* entry = static_cast<const uint8_t*>(
      std::bsearch(key, pDirectory, NumEntries, kArchiveEntrySize, CompareArchiveNames));
  if (!entry) return nullptr;
  uint32_t index = uint32_t((entry - pDirectory) / kArchiveEntrySize);
  if (index + 1 >= NumEntries) return nullptr;  // the end marker
  // Takes the first unclaimed slot, so finding a name twice claims two slots. With none left the
  // result is null, just as for an unknown name.
  for (int32_t i = 0; i < NumSlots; ++i) {
    ArchiveHandle& slot = pSlots[i];
    if (slot.bInUse) continue;
    slot.bInUse = 1;
    slot.Offset = EntryOffset(index);
    // The end marker was turned away above, so a next entry exists: offsets 1000 and 1600 give a
    // size of 600.
    slot.Size = EntryOffset(index + 1) - slot.Offset;
    slot.pEntry = entry;
    slot.pData = nullptr;
    return &slot;
  }
  return nullptr;
}

// Compares addresses first, so a pointer that is not one of this archive's slots is never
// dereferenced.
bool TamrelFile::IsOwnClaimedHandle(const ArchiveHandle* handle) const {
  if (!handle || !pSlots) return false;
  for (int32_t i = 0; i < NumSlots; ++i)
    if (handle == &pSlots[i]) return handle->bInUse != 0;
  return false;
}

uint8_t* TamrelFile::Load(ArchiveHandle* handle, int32_t offset, int32_t length) {
  if (!IsOwnClaimedHandle(handle) || handle->pData) return nullptr;
  if (offset < 0 || length < 0) return nullptr;
  // Added in 64 bits so that a large offset and length cannot wrap past the test.
  if (int64_t(offset) + length > handle->Size) return nullptr;
  // In an entry of 600 bytes, offset 200 with length 0 reads 400. Offset 600 gives an empty but
  // non-null buffer that still has to be unloaded.
  if (length == 0) length = handle->Size - offset;
  auto* buffer = new uint8_t[size_t(length)];
  handle->pData = buffer;
  if (!ReadAt(buffer, handle->Offset + offset, length)) {
    delete[] buffer;
    handle->pData = nullptr;
    return nullptr;
  }
  ++NumLoaded;
  return buffer;
}

int TamrelFile::ReadAt(uint8_t* buffer, int32_t fileOffset, int32_t length) {
  if (fileOffset != FilePos) {
    FilePos = int32_t(platform::SeekFile(hFile, fileOffset));
    if (FilePos != fileOffset) return 0;
  }
  int32_t done = 0;
  while (done < length) {
    int32_t chunk = length - done < kReadChunk ? length - done : kReadChunk;
    if (platform::ReadFile(hFile, buffer + done, size_t(chunk)) != chunk) {
      // The real position is unknown after a short read; -1 equals no valid offset, so the next
      // call has to seek.
      FilePos = -1;
      return 0;
    }
    done += chunk;
  }
  FilePos += length;
  return 1;
}

int TamrelFile::Unload(ArchiveHandle* handle) {
  if (!IsOwnClaimedHandle(handle)) return 0;
  if (!handle->pData) return 0;
  delete[] handle->pData;
  handle->pData = nullptr;
  --NumLoaded;
  return 1;
}

int TamrelFile::ReleaseHandle(ArchiveHandle* handle) {
  // A loaded slot stays claimed, because Find clears pData when it reuses a slot and the buffer
  // would be lost.
  if (!IsOwnClaimedHandle(handle) || handle->pData) return 0;
  handle->bInUse = 0;
  return 1;
}
