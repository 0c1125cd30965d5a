// Shared memory for another program's writes: the block its id names is the
// one this program reads, and it is gone once the last mapping lets go.

#include "platform/shared_memory.h"

#include <gtest/gtest.h>
#include <sys/shm.h>

#include <cstring>

namespace {

TEST(SharedMemory, ItsIdNamesTheBlockItsBytesAreIn) {
  const std::unique_ptr<platform::SharedMemory> memory = platform::SharedMemory::Create(4096);
  ASSERT_NE(memory, nullptr);
  // Another mapping of the id, as the X server makes: what is written
  // through it shows in this program's bytes.
  char* other = static_cast<char*>(shmat(memory->Id(), nullptr, 0));
  ASSERT_NE(other, reinterpret_cast<char*>(-1));
  std::memcpy(other + 4000, "pixels", 6);
  EXPECT_EQ(std::memcmp(memory->Bytes() + 4000, "pixels", 6), 0);
  shmdt(other);
}

TEST(SharedMemory, IsGoneOnceLetGo) {
  int id = -1;
  {
    const std::unique_ptr<platform::SharedMemory> memory = platform::SharedMemory::Create(4096);
    ASSERT_NE(memory, nullptr);
    id = memory->Id();
    shmid_ds status{};
    ASSERT_EQ(shmctl(id, IPC_STAT, &status), 0);
  }
  shmid_ds status{};
  EXPECT_EQ(shmctl(id, IPC_STAT, &status), -1) << "the block outlived its last mapping";
}

}  // namespace
