#include "tools/writers/archive_writer.h"

#include <algorithm>
#include <memory>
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

bool CheckName(const std::string& name, std::string& error) {
  if (name.empty() || name.size() > size_t(kArchiveNameCompareLength) || name.find('\0') != std::string::npos) {
    error = "archive entry name not usable: \"" + name + "\"";
    return false;
  }
  if (CompareNames(name, kArchiveEndMarker) >= 0) {
    error = "archive entry name sorts after the end marker: \"" + name + "\"";
    return false;
  }
  return true;
}

// Checks the names and sorts the entries or sources into the directory's
// order; entries of the same name keep the order they were given in.
template <class Named>
bool SortByName(std::vector<Named>& named, std::string& error) {
  for (const Named& item : named) {
    if (!CheckName(item.name, error)) return false;
  }
  std::stable_sort(named.begin(), named.end(),
                   [](const Named& a, const Named& b) { return CompareNames(a.name, b.name) < 0; });
  return true;
}

uint32_t DirectorySize(size_t entries) { return uint32_t(4 + (entries + 1) * kArchiveEntrySize); }

// The entry count and the directory of entries of those names and sizes, in
// the directory's order, the end marker last.
std::vector<uint8_t> Directory(const std::vector<std::string>& names, const std::vector<uint32_t>& sizes) {
  platform::ByteWriter out;
  out.U32(uint32_t(names.size() + 1));
  uint32_t offset = DirectorySize(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    out.U32(offset);
    out.FixedString(names[i], kArchiveNameSize);
    offset += sizes[i];
  }
  out.U32(offset);
  out.FixedString(kArchiveEndMarker, kArchiveNameSize);
  return std::move(out.bytes);
}

}  // namespace

std::vector<ArchiveSource> SourcesOf(std::vector<ArchiveEntry> entries) {
  std::vector<ArchiveSource> sources;
  sources.reserve(entries.size());
  for (ArchiveEntry& entry : entries) {
    auto data = std::make_shared<const std::vector<uint8_t>>(std::move(entry.data));
    sources.push_back({std::move(entry.name), [data] { return *data; }});
  }
  return sources;
}

std::vector<ArchiveEntry> MadeEntries(const std::vector<ArchiveSource>& sources) {
  std::vector<ArchiveEntry> entries;
  entries.reserve(sources.size());
  for (const ArchiveSource& source : sources) entries.push_back({source.name, source.make()});
  return entries;
}

bool BuildArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& image, std::string& error) {
  if (!SortByName(entries, error)) return false;
  std::vector<std::string> names;
  std::vector<uint32_t> sizes;
  for (const ArchiveEntry& entry : entries) {
    names.push_back(entry.name);
    sizes.push_back(uint32_t(entry.data.size()));
  }
  image = Directory(names, sizes);
  for (const ArchiveEntry& entry : entries) image.insert(image.end(), entry.data.begin(), entry.data.end());
  return true;
}

// Each source is made, written and let go before the next is made, so that
// a source holding a finished picture frees it as soon as it is written.
bool WriteArchiveFromSources(const std::filesystem::path& path, std::vector<ArchiveSource> sources, std::string& error) {
  if (!SortByName(sources, error)) return false;
  OutputFile file;
  if (!file.Open(path, error)) return false;
  std::vector<std::string> names;
  std::vector<uint32_t> sizes;
  const std::vector<uint8_t> room(DirectorySize(sources.size()), 0);
  file.Write(room);
  for (ArchiveSource& source : sources) {
    const std::vector<uint8_t> data = source.make();
    file.Write(data);
    names.push_back(std::move(source.name));
    sizes.push_back(uint32_t(data.size()));
    source = {};
  }
  file.WriteAt(0, Directory(names, sizes));
  return file.Close(error);
}

bool WriteArchive(const std::filesystem::path& path, std::vector<ArchiveEntry> entries, std::string& error) {
  return WriteArchiveFromSources(path, SourcesOf(std::move(entries)), error);
}

}  // namespace writers
