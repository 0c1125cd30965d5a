#pragma once
// The SDL audio output of a sound device: 22050 Hz, 16-bit stereo. With the
// real clock SDL's audio thread pulls the mix; with a fixed clock step each
// main-loop pass mixes the game time that passed and queues it. With SDL's
// dummy driver (headless runs) no device is opened: each pass mixes the time
// that passed and nothing plays it. Either way the mix also goes to the
// KELVO_AUDIO_CAPTURE file when one is named.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class Mixer;
class WaveCapture;

class SoundOutput {
 public:
  // None when SDL has no audio output to open.
  static std::unique_ptr<SoundOutput> Open(std::shared_ptr<Mixer> mixer);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // The open output, when pushed, mixes and queues what is due.
  static void PumpOpenOutput();

 private:
  // Pushed: the main loop mixes what is due, not SDL's audio thread.
  SoundOutput(std::shared_ptr<Mixer> mixer, bool pushed);
  bool OpenDevice();
  static void PullCallback(void* self, uint8_t* stream, int length);
  void MixOut(int16_t* out, size_t frames);
  void MixDueFrames();

  std::shared_ptr<Mixer> mixer_;
  std::unique_ptr<WaveCapture> capture_;
  uint32_t device_ = 0;  // 0 while no device plays the mix
  bool pushed_;
  uint64_t framesMixed_ = 0;
  uint32_t startMs_ = 0;
};

}  // namespace platform
