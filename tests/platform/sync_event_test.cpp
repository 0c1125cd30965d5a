/*
 * Checks auto-reset events (made with false) and manual-reset ones (true), first alone, then
 * through the index WaitForAnyEvent returns, and last between two threads.
 */
#include "platform/sync_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using platform::SyncEvent;
using platform::WaitForAnyEvent;

TEST(SyncEvent, AutoResetIsConsumedByOneWaitManualResetStays) {
  SyncEvent automatic(false), manual(true);
  automatic.Set();
  manual.Set();
  EXPECT_TRUE(automatic.Wait(0));
  EXPECT_FALSE(automatic.Wait(0));
  EXPECT_TRUE(manual.Wait(0));
  EXPECT_TRUE(manual.Wait(0));
  manual.Reset();
  EXPECT_FALSE(manual.Wait(1));
}

TEST(SyncEvent, WaitForAnyAnswersTheSetEventOrTimesOut) {
  SyncEvent player(false), stop(true);
  SyncEvent* both[] = {&player, &stop};
  EXPECT_EQ(WaitForAnyEvent(both, 2, 5), -1);
  stop.Set();
  EXPECT_EQ(WaitForAnyEvent(both, 2, 5), 1);
  // The manual-reset stop is still set, so both are set now and the lower index is answered.
  player.Set();
  EXPECT_EQ(WaitForAnyEvent(both, 2, 5), 0) << "the first set event wins";
}

TEST(SyncEvent, ReceiverThreadWakesOnPlayerEventsUntilStopped) {
  SyncEvent player(false), stop(true);
  std::atomic<int> received{0};
  std::thread receiver([&] {
    SyncEvent* both[] = {&player, &stop};
    while (WaitForAnyEvent(both, 2, platform::kWaitForever) == 0) ++received;
  });
  // Each Set waits until the last was counted, as two sets before one wait would count once.
  for (int i = 0; i < 3; ++i) {
    player.Set();
    while (received.load() <= i) std::this_thread::yield();
  }
  stop.Set();
  receiver.join();
  EXPECT_EQ(received.load(), 3);
}

}  // namespace
