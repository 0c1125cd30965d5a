#pragma once
// One entry of a packed archive, found and loaded whole for the time a
// loader needs it; the buffer is unloaded and the handle released when it
// goes out of scope, on every path.

#include <cstddef>
#include <cstdint>

class TamrelFile;
struct ArchiveHandle;

class ArchiveEntry {
 public:
  ArchiveEntry(TamrelFile* archive, const char* name);
  ~ArchiveEntry();
  ArchiveEntry(const ArchiveEntry&) = delete;
  ArchiveEntry& operator=(const ArchiveEntry&) = delete;

  bool Found() const { return handle_ != nullptr; }
  bool Loaded() const { return data_ != nullptr; }
  const uint8_t* Data() const { return data_; }
  size_t Size() const { return size_; }

 private:
  TamrelFile* archive_;
  ArchiveHandle* handle_ = nullptr;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};
