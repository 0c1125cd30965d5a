#include "platform/sync_event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

// One lock and one condition for every event: a waiter on several events is
// woken by whichever is set. Waits are rare and short, so sharing costs
// nothing that matters.
std::mutex& EventLock() {
  static std::mutex lock;
  return lock;
}

std::condition_variable& EventChanged() {
  static std::condition_variable changed;
  return changed;
}

}  // namespace

SyncEvent::SyncEvent(bool manualReset, bool initiallySet) : manualReset_(manualReset), set_(initiallySet) {}

void SyncEvent::Set() {
  {
    std::lock_guard<std::mutex> guard(EventLock());
    set_ = true;
  }
  EventChanged().notify_all();
}

void SyncEvent::Reset() {
  std::lock_guard<std::mutex> guard(EventLock());
  set_ = false;
}

bool SyncEvent::TakeIfSet() {
  if (!set_) return false;
  if (!manualReset_) set_ = false;
  return true;
}

bool SyncEvent::Wait(uint32_t timeoutMs) {
  SyncEvent* self = this;
  return WaitForAnyEvent(&self, 1, timeoutMs) == 0;
}

int WaitForAnyEvent(SyncEvent* const* events, size_t count, uint32_t timeoutMs) {
  auto firstSet = [&]() -> int {
    for (size_t i = 0; i < count; ++i) {
      if (events[i] && events[i]->TakeIfSet()) return static_cast<int>(i);
    }
    return -1;
  };
  std::unique_lock<std::mutex> lock(EventLock());
  int found = firstSet();
  if (found >= 0 || timeoutMs == 0) return found;
  auto ready = [&] { return (found = firstSet()) >= 0; };
  if (timeoutMs == kWaitForever) {
    EventChanged().wait(lock, ready);
  } else {
    EventChanged().wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
  }
  return found;
}

}  // namespace platform
