#pragma once
// Results of the sound device and its buffers.

namespace platform {

enum class SoundResult {
  kOk,
  kInvalidParam,   // an offset, size or value outside what the buffer allows
  kBadFormat,      // a format the mixer does not play
  kOutOfMemory,
  kBufferLost,     // the buffer's memory was taken away; Restore, then refill it
  kAlreadyLocked,  // a second lock before the first was unlocked
  kNotLocked,
};

}  // namespace platform
