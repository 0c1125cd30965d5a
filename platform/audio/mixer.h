#pragma once
// The mixer: every playing voice is resampled to the output rate (linear
// interpolation between source frames), scaled by its volume, pan and the
// master gain and summed into 16-bit stereo at 22050 Hz. Voices and the
// master gain are shared with the buffers that control them; all access goes
// through the mixer's mutex, so the output thread and the game's threads may
// use them at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/wave_format.h"

namespace platform {

constexpr uint32_t kOutputRate = 22050;
constexpr uint32_t kOutputChannels = 2;
constexpr int32_t kSilentVolume = -10000;  // hundredths of a decibel
constexpr int32_t kFullPan = 10000;

// Samples in their file format, shared by a buffer and its duplicates.
struct SampleData {
  WaveFormat format;
  std::vector<uint8_t> bytes;
  uint32_t Frames() const { return static_cast<uint32_t>(bytes.size() / format.blockAlign); }
};

struct Voice {
  std::shared_ptr<SampleData> data;
  uint64_t cursor = 0;  // play position in source frames, 32.32 fixed point
  int32_t volume = 0;   // hundredths of a decibel, -10000..0
  int32_t pan = 0;      // -10000 (left only) .. 10000 (right only)
  uint32_t frequency = 0;
  bool playing = false;
  bool looping = false;
  bool lost = false;
};

// The gain of an attenuation in hundredths of a decibel: 0 is 1.0, -600 about
// one half; -10000 and below is silence.
float AttenuationToGain(int32_t hundredthsDb);

class Mixer {
 public:
  std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;  // guarded by mutex
  int32_t masterVolume = 0;                   // guarded by mutex

  // Mixes the next `frames` output frames (interleaved left, right) and
  // advances every playing voice.
  void Render(int16_t* out, size_t frames);

  void Add(std::shared_ptr<Voice> voice);
  void Remove(const Voice* voice);

 private:
  std::vector<float> accumulator_;
};

}  // namespace platform
