#include "tools/writers/archive_writer.h"

#include <algorithm>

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

}  // namespace

bool BuildArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& image, std::string& error) {
  if (!CheckNames(entries, error)) return false;
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ArchiveEntry& a, const ArchiveEntry& b) { return CompareNames(a.name, b.name) < 0; });
  platform::ByteWriter out;
  uint32_t count = uint32_t(entries.size() + 1);
  out.U32(count);
  uint32_t offset = 4 + count * kArchiveEntrySize;
  for (const ArchiveEntry& entry : entries) {
    out.U32(offset);
    out.FixedString(entry.name, kArchiveNameSize);
    offset += uint32_t(entry.data.size());
  }
  out.U32(offset);
  out.FixedString(kArchiveEndMarker, kArchiveNameSize);
  for (const ArchiveEntry& entry : entries) out.Raw(entry.data.data(), entry.data.size());
  image = std::move(out.bytes);
  return true;
}

bool WriteArchive(const std::filesystem::path& path, std::vector<ArchiveEntry> entries, std::string& error) {
  std::vector<uint8_t> image;
  return BuildArchive(std::move(entries), image, error) && WriteFileBytes(path, image, error);
}

}  // namespace writers
