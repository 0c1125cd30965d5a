#pragma once
// Events for threads that wait on each other, as the session layer's receive
// thread and the streamed sounds use them: an event is set or reset; waiting
// on an auto-reset event consumes its set state, a manual-reset event stays
// set until reset. A thread can wait for any of several events.

#include <cstddef>
#include <cstdint>

namespace platform {

class SyncEvent {
 public:
  explicit SyncEvent(bool manualReset, bool initiallySet = false);
  SyncEvent(const SyncEvent&) = delete;
  SyncEvent& operator=(const SyncEvent&) = delete;

  void Set();
  void Reset();
  // True when the event was set within the time (kWaitForever waits on).
  bool Wait(uint32_t timeoutMs);

 private:
  friend int WaitForAnyEvent(SyncEvent* const* events, size_t count, uint32_t timeoutMs);
  bool TakeIfSet();

  bool manualReset_;
  bool set_;
};

constexpr uint32_t kWaitForever = UINT32_MAX;

// Index of the first set event among those given (consuming it when it is an
// auto-reset event), or -1 when none was set within the time.
int WaitForAnyEvent(SyncEvent* const* events, size_t count, uint32_t timeoutMs);

}  // namespace platform
