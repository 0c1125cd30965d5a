#include "tools/writers/output_file.h"

namespace writers {
namespace {

namespace fs = std::filesystem;

// A device or a pipe (such as /dev/full) is written as it is, never replaced.
bool IsDevice(const fs::path& path) {
  std::error_code code;
  const fs::file_status status = fs::status(path, code);
  return fs::is_character_file(status) || fs::is_block_file(status) || fs::is_fifo(status);
}

}  // namespace

bool WriteFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::span<const uint8_t> whole(bytes);
  return WriteFilePieces(path, {&whole, 1}, error);
}

bool WriteFilePieces(const fs::path& path, std::span<const std::span<const uint8_t>> pieces, std::string& error) {
  OutputFile file;
  if (!file.Open(path, error)) return false;
  for (const std::span<const uint8_t> piece : pieces) file.Write(piece);
  return file.Close(error);
}

// The bytes go to a new file that Close renames over the path, so a file the
// path named before is replaced, never written through: another name of it (a
// hard-linked copy of a data set) keeps its bytes.
bool OutputFile::Open(const fs::path& path, std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), code);
  if (code) {
    error = path.parent_path().string() + ": " + code.message();
    return false;
  }
  path_ = path;
  writing_ = path;
  if (!IsDevice(path)) writing_ += ".new";
  out_.open(writing_, std::ios::binary | std::ios::trunc);
  return true;
}

void OutputFile::Write(std::span<const uint8_t> bytes) {
  out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void OutputFile::WriteAt(uint64_t offset, std::span<const uint8_t> bytes) {
  const std::streampos end = out_.tellp();
  out_.seekp(static_cast<std::streamoff>(offset));
  Write(bytes);
  out_.seekp(end);
}

bool OutputFile::Close(std::string& error) {
  // Closing flushes the last buffered bytes; only then is a full disk seen.
  out_.close();
  std::error_code code;
  const bool inPlace = writing_ == path_;
  if (out_ && !inPlace) fs::rename(writing_, path_, code);
  if (out_ && !code) return true;
  if (!inPlace) fs::remove(writing_, code);
  error = path_.string() + ": write failed";
  return false;
}

}  // namespace writers
