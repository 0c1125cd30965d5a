/*
 * Writes mixed samples to a WAVE file. Create puts down a header for zero data bytes, and Append
 * adds samples at the end, then goes back to rewrite the header from the running total in
 * dataBytes_.
 */
#include "platform/audio/wave_capture.h"

#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/wave_header.h"

namespace platform {
namespace {

const WaveFormat kOutputFormat = MakePcmFormat(kOutputChannels, kOutputRate, 16);

}  // namespace

std::unique_ptr<WaveCapture> WaveCapture::Create(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "KELVO_AUDIO_CAPTURE: cannot create %s\n", path.c_str());
    return nullptr;
  }
  std::vector<uint8_t> header = PlainWaveHeader(kOutputFormat, 0);
  std::fwrite(header.data(), 1, header.size(), file);
  return std::unique_ptr<WaveCapture>(new WaveCapture(file));
}

WaveCapture::~WaveCapture() { std::fclose(file_); }

void WaveCapture::Append(const int16_t* frames, size_t frameCount) {
  const size_t samples = frameCount * kOutputChannels;
  // The header's sizes are 32-bit, so a block that would push the total past them is dropped
  // whole.
  if (dataBytes_ + samples * 2 > UINT32_MAX - kPlainWaveHeaderBytes) return;
  std::vector<uint8_t> bytes(samples * 2);
  // Stored byte by byte, so the file is little-endian on any host.
  for (size_t i = 0; i < samples; ++i) StoreLE16(&bytes[2 * i], uint16_t(frames[i]));
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  dataBytes_ += static_cast<uint32_t>(bytes.size());
  std::vector<uint8_t> header = PlainWaveHeader(kOutputFormat, dataBytes_);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), file_);
  // Back to the end, or the next append would overwrite the first samples.
  std::fseek(file_, 0, SEEK_END);
  std::fflush(file_);
}

}  // namespace platform
