#include "tools/writers/output_file.h"

namespace writers {

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::span<const uint8_t> whole(bytes);
  return WriteFilePieces(path, {&whole, 1}, error);
}

bool WriteFilePieces(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> pieces,
                     std::string& error) {
  OutputFile file;
  if (!file.Open(path, error)) return false;
  for (const std::span<const uint8_t> piece : pieces) file.Write(piece);
  return file.Close(error);
}

bool OutputFile::Open(const std::filesystem::path& path, std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
  if (code) {
    error = path.parent_path().string() + ": " + code.message();
    return false;
  }
  path_ = path;
  out_.open(path, std::ios::binary | std::ios::trunc);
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
  if (!out_) {
    error = path_.string() + ": write failed";
    return false;
  }
  return true;
}

}  // namespace writers
