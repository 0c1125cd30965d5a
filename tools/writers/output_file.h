#pragma once
// Writes a finished byte image to a file, creating its folder; or the pieces
// of one, in turn, without joining them first; or a file written piece by
// piece with an earlier part written over at the end. An existing file of
// that name is replaced by a new one, not written through.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace writers {

// A path as the game spells it (".\\KelvoData\\sound_map.dat") placed under
// the data set's root by the same parts.
std::filesystem::path DataSetPath(const std::filesystem::path& root, const std::string& gamePath);

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error);
bool WriteFilePieces(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> pieces,
                     std::string& error);

// A file made empty on opening, its folder created first; what is written
// takes the path's place only when it is closed.
class OutputFile {
 public:
  // False (with a message) when the folder cannot be made.
  bool Open(const std::filesystem::path& path, std::string& error);
  void Write(std::span<const uint8_t> bytes);
  // Writes over the bytes from `offset`, then goes on at the end.
  void WriteAt(uint64_t offset, std::span<const uint8_t> bytes);
  // False (with a message) when any write failed, a full disk included.
  bool Close(std::string& error);

 private:
  std::filesystem::path path_;
  std::filesystem::path writing_;  // the new file, or the path itself for a device
  std::ofstream out_;
};

}  // namespace writers
