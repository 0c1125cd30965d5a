// Opens arbitrary bytes as a sound file and loads it as the static loader
// does: format, data chunk, a buffer of the stated size, the samples read in
// pieces.

#include <cstdint>
#include <cstdio>
#include <string>

#include "audio/wave_file.h"
#include "platform/audio/sound_device.h"
#include "tests/fuzz/scratch_file.h"

namespace {

std::shared_ptr<platform::SoundDevice> Device() {
  platform::SetSoundOutputForTests(platform::TestSoundOutput::kPulled);
  static std::shared_ptr<platform::SoundDevice> device = platform::SoundDevice::Open();
  return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("sound", ".esc", data, size);
  if (path.empty()) return 0;

  WaveFile wave;
  const WaveFile::OpenResult opened = wave.Open(path);
  std::remove(path.c_str());  // the open file stays readable; none is left behind
  if (opened != WaveFile::OpenResult::kOpened || !wave.FindDataChunk()) return 0;
  if (wave.DataRemaining > wave.BytesLeftInFile()) return 0;
  std::unique_ptr<platform::SoundBuffer> buffer;
  if (Device()->CreateSoundBuffer(wave.Format, wave.DataRemaining, buffer) != platform::SoundResult::kOk) return 0;
  platform::LockedRegion region;
  if (buffer->Lock(0, 0, region) != platform::SoundResult::kOk) return 0;
  uint32_t done = 0, amount = 0;
  while (done < region.firstBytes && wave.ReadData(7, region.first + done, amount) && amount > 0) done += amount;
  buffer->Unlock(region);
  buffer->Play(true);
  int16_t mix[64];
  Device()->Render(mix, 32);
  return 0;
}
