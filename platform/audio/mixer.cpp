/*
 * Turns the playing voices into one block of 16-bit stereo. Render holds the mutex for the whole
 * block, lets MixVoice add each voice into a float accumulator, and rounds and clips just the
 * finished sum. Changes made under the same mutex therefore take effect between blocks, not within
 * one. Play positions are 32.32 fixed point, so the fraction left at a block's end carries into
 * the next.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/byte_order.h"

namespace platform {
namespace {

struct StereoGain {
  float left;
  float right;
};

// Pan attenuates the far side only, as a panned DirectSound buffer does.
StereoGain GainOf(const Voice& voice, float master) {
  float gain = master * AttenuationToGain(voice.volume);
  return {gain * (voice.pan > 0 ? AttenuationToGain(-voice.pan) : 1.0f),
          gain * (voice.pan < 0 ? AttenuationToGain(voice.pan) : 1.0f)};
}

float SampleAt(const SampleData& data, uint32_t frame, uint32_t channel) {
  const uint8_t* p = data.bytes.data() + size_t(frame) * data.format.blockAlign;
  // 8-bit samples are unsigned around 128; scaling by 256 brings them to the 16-bit range, so 0
  // becomes -32768 and 255 becomes 32512.
  if (data.format.bitsPerSample == 8) return float(int(p[channel]) - 128) * 256.0f;
  return float(int16_t(LoadLE16(p + channel * 2)));
}

void MixVoice(Voice& voice, float master, float* accumulator, size_t frames) {
  const SampleData& data = *voice.data;
  const uint32_t total = data.Frames();
  if (total == 0) {
    voice.playing = false;
    return;
  }
  const uint64_t end = uint64_t(total) << 32;
  // Source frames per output frame: 11025 Hz gives half a frame, 44100 Hz two.
  const uint64_t step = (uint64_t(voice.frequency) << 32) / kOutputRate;
  const StereoGain gain = GainOf(voice, master);
  const uint32_t rightChannel = data.format.channels == 2 ? 1 : 0;
  for (size_t n = 0; n < frames; ++n) {
    const uint32_t frame = uint32_t(voice.cursor >> 32);
    const float fraction = float(voice.cursor & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    // At the last frame a loop blends into frame 0, while a one-shot holds its last frame.
    const uint32_t next = frame + 1 < total ? frame + 1 : (voice.looping ? 0 : frame);
    for (uint32_t side = 0; side < 2; ++side) {
      const uint32_t channel = side == 0 ? 0 : rightChannel;
      const float a = SampleAt(data, frame, channel);
      const float sample = a + (SampleAt(data, next, channel) - a) * fraction;
      accumulator[2 * n + side] += sample * (side == 0 ? gain.left : gain.right);
    }
    voice.cursor += step;
    if (voice.cursor < end) continue;
    if (!voice.looping) {
      voice.playing = false;
      voice.cursor = 0;
      return;
    }
    // Modulo, not one subtraction: at a high rate a step can exceed the whole length of a very
    // short loop.
    voice.cursor %= end;
  }
}

}  // namespace

float AttenuationToGain(int32_t hundredthsDb) {
  if (hundredthsDb <= kSilentVolume) return 0.0f;
  // Positive values count as 0, so the gain never exceeds 1.
  return std::pow(10.0f, float(std::min(hundredthsDb, 0)) / 2000.0f);
}

void Mixer::Render(int16_t* out, size_t frames) {
  std::lock_guard<std::mutex> lock(mutex);
  accumulator_.assign(frames * kOutputChannels, 0.0f);
  const float master = AttenuationToGain(masterVolume);
  for (const std::shared_ptr<Voice>& voice : voices) {
    if (voice->playing && !voice->lost) MixVoice(*voice, master, accumulator_.data(), frames);
  }
  for (size_t i = 0; i < accumulator_.size(); ++i) {
    out[i] = int16_t(std::clamp(std::lround(accumulator_[i]), -32768l, 32767l));
  }
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
  std::lock_guard<std::mutex> lock(mutex);
  voices.push_back(std::move(voice));
}

void Mixer::Remove(const Voice* voice) {
  std::lock_guard<std::mutex> lock(mutex);
  std::erase_if(voices, [voice](const std::shared_ptr<Voice>& v) { return v.get() == voice; });
}

}  // namespace platform
