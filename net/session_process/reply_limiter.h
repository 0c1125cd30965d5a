#pragma once
// Answers a peer can provoke go out at most once per period and sender, so a
// peer that floods requests gets no flood of answers back. Remembers the
// last answer time of up to 32 senders; a sender beyond them takes the place
// of the one answered longest ago.

#include <array>
#include <cstdint>

class ReplyLimiter {
 public:
  static constexpr int kSenders = 32;

  explicit ReplyLimiter(float period = 1.0f) : period_(period) {}

  // Whether an answer to the sender may go out at time t; when it may, the
  // time is noted.
  bool Allow(int32_t sender, float t) {
    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
      if (entry.Sender == sender) {
        if (t - entry.LastTime < period_ && t >= entry.LastTime) return false;
        entry.LastTime = t;
        return true;
      }
      if (entry.Sender == 0 || entry.LastTime < oldest->LastTime) oldest = &entry;
      if (entry.Sender == 0) break;
    }
    *oldest = {sender, t};
    return true;
  }

 private:
  struct Entry {
    int32_t Sender = 0;
    float LastTime = 0;
  };
  float period_;
  std::array<Entry, kSenders> entries_{};
};
