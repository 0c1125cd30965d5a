#pragma once
// A block of memory another program may map as well, named by the system's
// id for it (System V shared memory): the X server writes a window's pixels
// straight into one for the screen player's looks.

#include <cstddef>
#include <memory>

namespace platform {

class SharedMemory {
 public:
  // `bytes` of shared memory, or nothing when the system gives none. The
  // block goes once every program that mapped it has let it go, however
  // this one ends.
  static std::unique_ptr<SharedMemory> Create(size_t bytes);
  ~SharedMemory();
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;

  int Id() const { return id_; }
  char* Bytes() const { return bytes_; }

 private:
  SharedMemory(int id, char* bytes) : id_(id), bytes_(bytes) {}

  int id_;
  char* bytes_;
};

}  // namespace platform
