#include "tools/writers/output_file.h"

#include <fstream>

namespace writers {
namespace {

namespace fs = std::filesystem;

bool WritePiecesTo(const fs::path& path, std::span<const std::span<const uint8_t>> pieces) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::span<const uint8_t> piece : pieces) {
    out.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
  }
  // Closing flushes the last buffered bytes; only then is a full disk seen.
  out.close();
  return static_cast<bool>(out);
}

// A device or a pipe (such as /dev/full) is written as it is, never replaced.
bool IsDevice(const fs::path& path) {
  std::error_code code;
  const fs::file_status status = fs::status(path, code);
  return fs::is_character_file(status) || fs::is_block_file(status) || fs::is_fifo(status);
}

// The bytes go to a new file that is then renamed over the path, so a file
// the path named before is replaced, never written through: another name of
// it (a hard-linked copy of a data set) keeps its bytes.
bool ReplaceFile(const fs::path& path, std::span<const std::span<const uint8_t>> pieces) {
  fs::path temporary = path;
  temporary += ".new";
  std::error_code code;
  if (WritePiecesTo(temporary, pieces)) {
    fs::rename(temporary, path, code);
    if (!code) return true;
  }
  fs::remove(temporary, code);
  return false;
}

}  // namespace

bool WriteFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::span<const uint8_t> whole(bytes);
  return WriteFilePieces(path, {&whole, 1}, error);
}

bool WriteFilePieces(const fs::path& path, std::span<const std::span<const uint8_t>> pieces, std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), code);
  if (code) {
    error = path.parent_path().string() + ": " + code.message();
    return false;
  }
  if (IsDevice(path) ? WritePiecesTo(path, pieces) : ReplaceFile(path, pieces)) return true;
  error = path.string() + ": write failed";
  return false;
}

}  // namespace writers
