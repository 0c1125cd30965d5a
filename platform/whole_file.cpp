#include "platform/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/file_paths.h"

namespace platform {

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view gamePath, size_t maxBytes) {
  FileHandle file(OpenFile(gamePath, "rb"));
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes(maxBytes);
  bytes.resize(std::fread(bytes.data(), 1, maxBytes, file.get()));
  return bytes;
}

bool ReplaceFile(std::string_view gamePath, std::span<const uint8_t> bytes) {
  const std::filesystem::path target = ResolvePath(gamePath);
  std::error_code error;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  const std::filesystem::path temporary = target.string() + ".new";
  {
    FileHandle file(std::fopen(temporary.c_str(), "wb"));
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (std::fflush(file.get()) != 0 || !written) {
      file.reset();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace platform
