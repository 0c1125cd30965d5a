#pragma once
// Writes packed art archives (".tmr"): the entry count, the directory sorted
// by name without regard to case (the order the reader's binary search
// expects), an end-marker entry whose offset is the end of the data, then the
// entry data.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace writers {

struct ArchiveEntry {
  std::string name;  // at most 30 characters, e.g. "ArtWork\\WaitPage\\f80.bmp"
  std::vector<uint8_t> data;
};

// The name of the end-marker entry; every real name must sort before it.
inline constexpr const char* kArchiveEndMarker = "~end";

// The archive image; false (with a message) for a name that is empty, longer
// than 30 characters or sorts at or after the end marker.
bool BuildArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& image, std::string& error);
// The same bytes written to a file: the directory, then each entry's data.
bool WriteArchive(const std::filesystem::path& path, std::vector<ArchiveEntry> entries, std::string& error);

}  // namespace writers
