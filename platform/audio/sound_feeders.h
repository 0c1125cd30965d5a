#pragma once
// Threads that feed sound buffers while the mixer plays them (the streamed
// sounds). With the real clock a feeder rests on its own timer between
// feeds. While an output is pushed by the main loop (fixed-step runs, and
// headless runs on either clock), a feeder rests until the next pump
// instead, and the pump wakes every feeder and waits, at most a second,
// until each has fed once since the last pump before it mixes: where a stream starts in the mix and which
// segments are refilled before the mixer reaches them then follow the
// clock and not the thread scheduling, so two runs on a fixed clock mix the
// same samples.

#include <cstdint>

namespace platform {

class SoundFeeder {
 public:
  SoundFeeder() = default;
  ~SoundFeeder();
  SoundFeeder(const SoundFeeder&) = delete;
  SoundFeeder& operator=(const SoundFeeder&) = delete;

  // Before the feeding thread starts: the next pump waits for its first feed.
  void Join();
  // The feeding thread feeds no more: pumps stop waiting for it. What the
  // thread wrote before it left is seen by the main thread once a pump that
  // waited on it returns.
  void Leave();
  // The feeding thread after each feed: rests until the next pump while
  // paced, else for `restMs`; a Wake ends the rest at once either way.
  void Rest(uint32_t restMs);
  void Wake();

 private:
  friend bool FeedSoundFeeders();
  bool joined_ = false;
  bool woken_ = false;
  uint64_t feedingFor_ = 0;  // the pump under way when the current feed began
  uint64_t fedFor_ = 0;      // the pump the last finished feed began under
};

// Set by the output while it is pushed by the main loop.
void PaceSoundFeeders(bool paced);

// The pump, before it mixes: wakes every joined feeder and waits until each
// has fed since this call began or has left. False when the wait ran out its
// second first (a stuck feeder cannot hang the game; the mix goes on).
bool FeedSoundFeeders();

}  // namespace platform
