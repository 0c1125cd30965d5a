#pragma once
// Sound files: a RIFF file of form type "ZORV" or "WAVE" with a 16-byte PCM
// "fmt " chunk and a "data" chunk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/wave_format.h"

namespace writers {

struct SoundFile {
  platform::WaveFormat format;
  std::vector<uint8_t> samples;  // in the format's layout
  const char* formType = "ZORV";
};

std::vector<uint8_t> SoundFileBytes(const SoundFile& sound);
bool WriteSoundFile(const std::filesystem::path& path, const SoundFile& sound, std::string& error);

// 16-bit samples as little-endian bytes, and 8-bit unsigned samples from
// values in -32768..32767.
std::vector<uint8_t> Samples16(const std::vector<int16_t>& values);
std::vector<uint8_t> Samples8(const std::vector<int16_t>& values);

}  // namespace writers
