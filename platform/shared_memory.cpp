#include "platform/shared_memory.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform {

std::unique_ptr<SharedMemory> SharedMemory::Create(size_t bytes) {
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* mapped = shmat(id, nullptr, 0);
  // Marked for removal at once: the system frees it when the last program
  // that mapped it lets go, so none is left behind by a program that dies.
  shmctl(id, IPC_RMID, nullptr);
  if (mapped == reinterpret_cast<void*>(-1)) return nullptr;
  return std::unique_ptr<SharedMemory>(new SharedMemory(id, static_cast<char*>(mapped)));
}

SharedMemory::~SharedMemory() { shmdt(bytes_); }

}  // namespace platform
