#pragma once
// The sound device in place of DirectSound: it makes sound buffers and mixes
// them (platform/audio/mixer.h) into the SDL audio output at 22050 Hz, 16
// bits, stereo. The master volume is the mixer's own gain; the system mixer
// is never touched.
//
// The output is pulled by SDL's audio thread, or, with KELVO_FIXED_STEP_MS,
// pushed once a main-loop pass for exactly the game time that passed
// (PumpSoundOutput), after every thread that feeds a sound buffer has fed it
// once (platform/audio/sound_feeders.h), so two runs mix the same samples.
// With SDL's dummy driver (headless) it is pushed the same way by the clock
// it runs on, and no SDL device plays it.
// KELVO_AUDIO_CAPTURE names a WAVE file that receives the mix as it is output.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/sound_buffer.h"
#include "platform/audio/sound_result.h"
#include "platform/audio/wave_format.h"

namespace platform {

class Mixer;
class SoundOutput;

constexpr uint32_t kLargestSoundBuffer = 64u << 20;

class SoundDevice {
 public:
  // None when no audio output can be opened.
  static std::shared_ptr<SoundDevice> Open();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // A stopped buffer of `bytes` bytes of silence in `format` (a playable PCM
  // format, a size of at least one sample frame and at most 64 MiB).
  SoundResult CreateSoundBuffer(const WaveFormat& format, uint32_t bytes, std::unique_ptr<SoundBuffer>& buffer);
  // A stopped buffer sharing the original's samples, at the original's
  // volume, pan and frequency, with its position at the start.
  SoundResult DuplicateSoundBuffer(const SoundBuffer& original, std::unique_ptr<SoundBuffer>& duplicate);

  // The format of the output: only 22050 Hz 16-bit stereo is accepted.
  SoundResult SetOutputFormat(const WaveFormat& format);
  int32_t GetMasterVolume() const;
  SoundResult SetMasterVolume(int32_t volume);

  // Mixes the next frames straight into `out` (interleaved stereo): the
  // output of a device opened for tests with TestSoundOutput::kPulled.
  void Render(int16_t* out, size_t frames);

 private:
  SoundDevice();
  std::shared_ptr<Mixer> mixer_;
  std::unique_ptr<SoundOutput> output_;
};

// Test hook for devices opened from now on: kPulled devices have no SDL
// output (their mix is taken only through SoundDevice::Render); with kNone no
// device opens, as on a machine without sound.
enum class TestSoundOutput { kSdl, kPulled, kNone };
void SetSoundOutputForTests(TestSoundOutput output);

// Called at the start of each main-loop pass: with a fixed clock step, the
// open output mixes the game time that passed since the last call.
void PumpSoundOutput();

}  // namespace platform
