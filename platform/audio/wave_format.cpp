/*
 * Builds PCM format descriptions and checks whether one can be played.
 */
#include "platform/audio/wave_format.h"

namespace platform {

WaveFormat MakePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample) {
  WaveFormat format;
  format.channels = channels;
  format.samplesPerSec = samplesPerSec;
  format.bitsPerSample = bitsPerSample;
  // 2 channels of 16 bits make 2 * 16 / 8 = 4 bytes a frame; at 22050 frames a second that gives
  // 88200 bytes a second below.
  format.blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
  format.avgBytesPerSec = samplesPerSec * format.blockAlign;
  return format;
}

bool IsPlayablePcm(const WaveFormat& format) {
  // avgBytesPerSec is not compared, so a wrong value there does not refuse a format.
  return format.formatTag == kWaveFormatPcm && (format.channels == 1 || format.channels == 2) &&
         (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
         format.blockAlign == format.channels * format.bitsPerSample / 8 &&
         format.samplesPerSec >= kLowestSampleRate && format.samplesPerSec <= kHighestSampleRate;
}

}  // namespace platform
