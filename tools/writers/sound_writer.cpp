#include "tools/writers/sound_writer.h"

#include <utility>

#include "platform/audio/wave_header.h"
#include "platform/byte_order.h"
#include "tools/writers/output_file.h"

namespace writers {

// Builds a whole sound file in memory from header and samples, and turns 16-bit values into sample
// bytes of either width.
std::vector<uint8_t> SoundFileBytes(const SoundFile& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size());
  std::vector<uint8_t> bytes = platform::PlainWaveHeader(sound.format, dataBytes);
  bytes.insert(bytes.end(), sound.samples.begin(), sound.samples.end());
  // The pad byte counts in the RIFF size but not in the data chunk's own length: 5 sample bytes
  // after a 44-byte header make 50 bytes, and a RIFF size of 42.
  if (dataBytes & 1) {  // chunks are word aligned
    bytes.push_back(0);
    platform::StoreLE32(bytes.data() + 4, static_cast<uint32_t>(bytes.size() - 8));
  }
  // Exactly four characters replace the form type at bytes 8 to 11, so formType must hold at least
  // four.
  std::copy(sound.formType, sound.formType + 4, bytes.begin() + 8);
  return bytes;
}

bool WriteSoundFile(const std::filesystem::path& path, const SoundFile& sound, std::string& error) {
  return WriteFileBytes(path, SoundFileBytes(sound), error);
}

std::vector<uint8_t> Samples16(const std::vector<int16_t>& values) {
  std::vector<uint8_t> bytes(2 * values.size());
  for (size_t i = 0; i < values.size(); ++i) platform::StoreLE16(&bytes[2 * i], static_cast<uint16_t>(values[i]));
  return bytes;
}

std::vector<uint8_t> Samples8(const std::vector<int16_t>& values) {
  std::vector<uint8_t> bytes;
  bytes.reserve(values.size());
  // Keeps the high byte and moves zero to 128: -32768 gives 0, and 32767 gives 255.
  for (int16_t value : values) bytes.push_back(static_cast<uint8_t>((value >> 8) + 128));
  return bytes;
}

}  // namespace writers
