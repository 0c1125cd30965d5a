#pragma once
// A secondary sound buffer of the sound device: samples in their own format
// with a play position, volume, pan and looping play. Duplicates share the
// samples and keep their own position, volume and pan. Streaming code writes
// through Lock and Unlock while the buffer plays; a locked region is a copy
// that Unlock puts back, so the mixer never reads half-written samples.
// Every call may come from any thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sound_result.h"
#include "platform/audio/wave_format.h"

namespace platform {

class Mixer;
struct Voice;

// Status bits, as the buffers report them.
constexpr uint32_t kSoundPlaying = 0x1;
constexpr uint32_t kSoundLost = 0x2;
constexpr uint32_t kSoundLooping = 0x4;

// Up to two pieces: a region that runs past the buffer's end wraps to its start.
struct LockedRegion {
  uint8_t* first = nullptr;
  uint32_t firstBytes = 0;
  uint8_t* second = nullptr;
  uint32_t secondBytes = 0;
};

class SoundBuffer {
 public:
  SoundBuffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  // Starts from the current position; a lost buffer answers kBufferLost.
  SoundResult Play(bool looping);
  // Stops and keeps the position.
  SoundResult Stop();
  uint32_t GetStatus() const;

  // Hundredths of a decibel: volume -10000..0, pan -10000..10000.
  SoundResult SetVolume(int32_t volume);
  int32_t GetVolume() const;
  SoundResult SetPan(int32_t pan);
  int32_t GetPan() const;
  // Playback rate in samples per second (100..100000).
  SoundResult SetFrequency(uint32_t samplesPerSec);

  // Byte offsets; a new position is rounded down to a whole sample frame.
  SoundResult SetCurrentPosition(uint32_t bytes);
  // The write position is the play position: the mixer reads as it plays.
  SoundResult GetCurrentPosition(uint32_t& play, uint32_t& write) const;

  uint32_t Size() const;
  const WaveFormat& Format() const;

  // `bytes` 0 locks the whole buffer.
  SoundResult Lock(uint32_t offset, uint32_t bytes, LockedRegion& region);
  // Puts the whole locked copy back.
  SoundResult Unlock(const LockedRegion& region);

  // Gives a lost buffer its memory back (silence); the caller refills it.
  SoundResult Restore();
  // Test hook: the buffer loses its memory, as a device reset would make it.
  void MarkLost();

  const std::shared_ptr<Voice>& GetVoice() const { return voice_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::shared_ptr<Voice> voice_;
  std::vector<uint8_t> staging_;  // the locked region's copy
  uint32_t lockOffset_ = 0;
  uint32_t lockFirstBytes_ = 0;
  bool locked_ = false;
};

}  // namespace platform
