#pragma once
// A WAVE file that receives the mixed output (KELVO_AUDIO_CAPTURE): 22050 Hz
// 16-bit stereo. The header's sizes are brought up to date after every
// append, so the file is whole even if the program stops at any moment.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {

class WaveCapture {
 public:
  // None when the file cannot be created (reported on standard error).
  static std::unique_ptr<WaveCapture> Create(const std::string& path);
  ~WaveCapture();
  WaveCapture(const WaveCapture&) = delete;
  WaveCapture& operator=(const WaveCapture&) = delete;

  void Append(const int16_t* frames, size_t frameCount);

 private:
  explicit WaveCapture(FILE* file) : file_(file) {}
  FILE* file_;
  uint32_t dataBytes_ = 0;
};

}  // namespace platform
