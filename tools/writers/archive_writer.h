#pragma once
// Writes packed art archives (".tmr"): the entry count, the directory sorted
// by name without regard to case (the order the reader's binary search
// expects), an end-marker entry whose offset is the end of the data, then the
// entry data.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace writers {

struct ArchiveEntry {
  std::string name;  // at most 30 characters, e.g. "ArtWork\\WaitPage\\f80.bmp"
  std::vector<uint8_t> data;
};

// An entry made when it is wanted: the writer makes each in the directory's
// order and writes it before making the next, so that only one entry's bytes
// are held at a time. Making it again gives the same bytes.
struct ArchiveSource {
  std::string name;
  std::function<std::vector<uint8_t>()> make;
};

// The name of the end-marker entry; every real name must sort before it.
inline constexpr const char* kArchiveEndMarker = "~end";

// Sources that hand out copies of finished entries.
std::vector<ArchiveSource> SourcesOf(std::vector<ArchiveEntry> entries);
// The entries the sources make, in the sources' order.
std::vector<ArchiveEntry> MadeEntries(const std::vector<ArchiveSource>& sources);

// The archive image; false (with a message) for a name that is empty, longer
// than 30 characters or sorts at or after the end marker.
bool BuildArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& image, std::string& error);
// The same bytes written to a file: room for the directory, each entry's data
// as it is made, then the directory over the room kept for it.
bool WriteArchiveFromSources(const std::filesystem::path& path, std::vector<ArchiveSource> sources, std::string& error);
bool WriteArchive(const std::filesystem::path& path, std::vector<ArchiveEntry> entries, std::string& error);

}  // namespace writers
