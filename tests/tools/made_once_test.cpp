// The memo the writer's threads share: threads that ask for the same keys at
// the same moment have each key's value made once, and every thread gets
// that value, including those that asked while it was being made.

#include "tools/writers/made_once.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

namespace {

TEST(MadeOnce, ThreadsAskingTogetherHaveEachValueMadeOnce) {
  constexpr int kThreads = 8;
  constexpr int kKeys = 5;
  writers::MadeOnce<int, std::vector<int>> memo;
  std::array<std::atomic<int>, kKeys> makes{};
  std::latch start(kThreads);
  std::array<std::array<const std::vector<int>*, kKeys>, kThreads> got{};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Half the threads ask from the first key up, half from the last down.
      for (int i = 0; i < kKeys; ++i) {
        const int key = t % 2 ? kKeys - 1 - i : i;
        got[t][key] = &memo.Get(key, [&, key] {
          ++makes[key];
          // Slow enough that the other threads ask while this one makes.
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          return std::vector<int>(100, key * 7);
        });
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int key = 0; key < kKeys; ++key) {
    EXPECT_EQ(makes[key], 1) << "key " << key;
    for (int t = 0; t < kThreads; ++t) {
      ASSERT_EQ(got[t][key], got[0][key]) << "thread " << t << " key " << key;
      EXPECT_EQ(*got[t][key], std::vector<int>(100, key * 7)) << "thread " << t << " key " << key;
    }
  }
}

}  // namespace
