#pragma once
// Two pseudo-terminals joined by a cable that carries at most a line's
// bytes a second each way (ten bits a byte: 5,760 bytes at 57,600 baud),
// moved in ticks of 10 ms by a thread of its own.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/net/tty.h"

namespace kelvo_test {

class PacedCable {
 public:
  PacedCable(const platform::net::IoHandle& a, const platform::net::IoHandle& b, int32_t baud)
      : a_(a), b_(b), bytesPerTick_(static_cast<size_t>(baud) / 10 / 100) {
    thread_ = std::thread([this] { Run(); });
  }
  ~PacedCable() {
    stop_ = true;
    thread_.join();
  }
  PacedCable(const PacedCable&) = delete;
  PacedCable& operator=(const PacedCable&) = delete;

 private:
  void Carry(const platform::net::IoHandle& from, const platform::net::IoHandle& to) {
    uint8_t bytes[256];
    long got = platform::net::ReadAvailable(from, bytes, std::min(bytesPerTick_, sizeof bytes));
    if (got > 0) platform::net::WriteAll(to, bytes, size_t(got), 1000);
  }
  void Run() {
    while (!stop_) {
      Carry(a_, b_);
      Carry(b_, a_);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  const platform::net::IoHandle& a_;
  const platform::net::IoHandle& b_;
  size_t bytesPerTick_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace kelvo_test
