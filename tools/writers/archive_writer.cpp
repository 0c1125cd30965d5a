#include "tools/writers/archive_writer.h"

#include <algorithm>
#include <span>

#include "core/tamrel_file.h"
#include "platform/byte_order.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

// A directory entry with only its name filled, for CompareArchiveNames.
struct NameKey {
  uint8_t bytes[kArchiveEntrySize] = {};
  explicit NameKey(const std::string& name) { name.copy(reinterpret_cast<char*>(bytes + 4), kArchiveNameCompareLength); }
};

int CompareNames(const std::string& a, const std::string& b) {
  NameKey keyA(a), keyB(b);
  return CompareArchiveNames(keyA.bytes, keyB.bytes);
}

bool CheckNames(const std::vector<ArchiveEntry>& entries, std::string& error) {
  for (const ArchiveEntry& entry : entries) {
    if (entry.name.empty() || entry.name.size() > size_t(kArchiveNameCompareLength) ||
        entry.name.find('\0') != std::string::npos) {
      error = "archive entry name not usable: \"" + entry.name + "\"";
      return false;
    }
    if (CompareNames(entry.name, kArchiveEndMarker) >= 0) {
      error = "archive entry name sorts after the end marker: \"" + entry.name + "\"";
      return false;
    }
  }
  return true;
}

// Checks the names and sorts the entries into the directory's order.
bool SortEntries(std::vector<ArchiveEntry>& entries, std::string& error) {
  if (!CheckNames(entries, error)) return false;
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ArchiveEntry& a, const ArchiveEntry& b) { return CompareNames(a.name, b.name) < 0; });
  return true;
}

// The entry count and the directory of sorted entries, the end marker last.
std::vector<uint8_t> Directory(const std::vector<ArchiveEntry>& sorted) {
  platform::ByteWriter out;
  uint32_t count = uint32_t(sorted.size() + 1);
  out.U32(count);
  uint32_t offset = 4 + count * kArchiveEntrySize;
  for (const ArchiveEntry& entry : sorted) {
    out.U32(offset);
    out.FixedString(entry.name, kArchiveNameSize);
    offset += uint32_t(entry.data.size());
  }
  out.U32(offset);
  out.FixedString(kArchiveEndMarker, kArchiveNameSize);
  return std::move(out.bytes);
}

}  // namespace

bool BuildArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& image, std::string& error) {
  if (!SortEntries(entries, error)) return false;
  image = Directory(entries);
  for (const ArchiveEntry& entry : entries) image.insert(image.end(), entry.data.begin(), entry.data.end());
  return true;
}

// The directory and then each entry's data go to the file as they are, so
// the archive is never held in memory a second time.
bool WriteArchive(const std::filesystem::path& path, std::vector<ArchiveEntry> entries, std::string& error) {
  if (!SortEntries(entries, error)) return false;
  const std::vector<uint8_t> directory = Directory(entries);
  std::vector<std::span<const uint8_t>> pieces{directory};
  for (const ArchiveEntry& entry : entries) pieces.emplace_back(entry.data);
  return WriteFilePieces(path, pieces, error);
}

}  // namespace writers
