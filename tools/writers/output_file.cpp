#include "tools/writers/output_file.h"

#include <fstream>

namespace writers {
namespace {

bool WriteNewFile(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> pieces) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::span<const uint8_t> piece : pieces) {
    out.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
  }
  // Closing flushes the last buffered bytes; only then is a full disk seen.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::span<const uint8_t> whole(bytes);
  return WriteFilePieces(path, {&whole, 1}, error);
}

// The bytes go to a new file that is then renamed over the path, so a file
// the path named before is replaced, never written through: another name of
// it (a hard-linked copy of a data set) keeps its bytes.
bool WriteFilePieces(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> pieces,
                     std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
  if (code) {
    error = path.parent_path().string() + ": " + code.message();
    return false;
  }
  std::filesystem::path temporary = path;
  temporary += ".new";
  if (!WriteNewFile(temporary, pieces)) {
    std::filesystem::remove(temporary, code);
    error = path.string() + ": write failed";
    return false;
  }
  std::filesystem::rename(temporary, path, code);
  if (code) {
    std::filesystem::remove(temporary, code);
    error = path.string() + ": write failed";
    return false;
  }
  return true;
}

}  // namespace writers
