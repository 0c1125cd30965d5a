#pragma once
// The format of PCM sample data, as a RIFF "fmt " chunk gives it: format tag
// (1 = PCM), channels, samples per second, average bytes per second, block
// alignment (bytes of one sample frame) and bits per sample.

#include <cstdint>

namespace platform {

constexpr uint16_t kWaveFormatPcm = 1;
constexpr uint32_t kLowestSampleRate = 100;
constexpr uint32_t kHighestSampleRate = 100000;

struct WaveFormat {
  uint16_t formatTag = kWaveFormatPcm;
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint32_t avgBytesPerSec = 44100;
  uint16_t blockAlign = 2;
  uint16_t bitsPerSample = 16;
};

// A PCM format with the given shape and its derived fields filled in.
WaveFormat MakePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample);

// What the mixer plays: PCM, 1 or 2 channels, 8 or 16 bits, a block alignment
// of exactly one sample frame and a rate of 100..100000 samples per second.
bool IsPlayablePcm(const WaveFormat& format);

}  // namespace platform
