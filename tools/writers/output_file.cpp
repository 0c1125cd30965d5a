#include "tools/writers/output_file.h"

#include <algorithm>
#include <cstring>

namespace writers {

std::filesystem::path DataSetPath(const std::filesystem::path& root, const std::string& gamePath) {
  std::filesystem::path path = root;
  size_t start = 0;
  while (start <= gamePath.size()) {
    const size_t end = std::min(gamePath.find_first_of("\\/", start), gamePath.size());
    const std::string part = gamePath.substr(start, end - start);
    if (!part.empty() && part != ".") path /= part;
    start = end + 1;
  }
  return path;
}
namespace {

namespace fs = std::filesystem;

// Bytes go to the kernel through one buffer per thread, reused for every
// file: the kernel then copies from pages it has read before. Copying a
// freshly made picture or archive entry straight from its own pages cost the
// kernel many times as much on the machine measured: 77 MB written from fresh
// pages took 0.17 s of the kernel's copying, through a kept buffer 0.01 s.
constexpr size_t kStagingBytes = 128u << 10;

std::span<uint8_t> Staging() {
  thread_local std::vector<uint8_t> staging(kStagingBytes);
  return staging;
}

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
  const std::span<uint8_t> staging = Staging();
  for (size_t at = 0; at < bytes.size(); at += staging.size()) {
    const size_t length = std::min(staging.size(), bytes.size() - at);
    std::memcpy(staging.data(), bytes.data() + at, length);
    out_.write(reinterpret_cast<const char*>(staging.data()), static_cast<std::streamsize>(length));
  }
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
