#include "tools/writers/output_file.h"

#include <fstream>

namespace writers {

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::span<const uint8_t> whole(bytes);
  return WriteFilePieces(path, {&whole, 1}, error);
}

bool WriteFilePieces(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> pieces,
                     std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
  if (code) {
    error = path.parent_path().string() + ": " + code.message();
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::span<const uint8_t> piece : pieces) {
    out.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
  }
  // Closing flushes the last buffered bytes; only then is a full disk seen.
  out.close();
  if (!out) {
    error = path.string() + ": write failed";
    return false;
  }
  return true;
}

}  // namespace writers
