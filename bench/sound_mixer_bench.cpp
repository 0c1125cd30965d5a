// Cost of mixing one second of output (22050 stereo frames) with 1, 16 and
// 87 voices playing: looping engine-like samples of mixed formats and rates,
// panned and attenuated.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/sound_device.h"
#include "platform/byte_order.h"

namespace {

// Builds looping sine voices whose format, pitch, volume and pan follow from their index, then
// times one device mixing them. Each buffer is locked, filled, unlocked and started before the
// timed loop, so only Render is measured, and the voices vector keeps the buffers alive
// throughout.
std::unique_ptr<platform::SoundBuffer> Voice(platform::SoundDevice& device, int index) {
  const uint16_t channels = index % 3 == 0 ? 2 : 1;
  const uint16_t bits = index % 4 == 0 ? 8 : 16;
  const uint32_t rate = index % 2 == 0 ? 22050 : 11025;
  const platform::WaveFormat format = platform::MakePcmFormat(channels, rate, bits);
  std::unique_ptr<platform::SoundBuffer> buffer;
  device.CreateSoundBuffer(format, format.blockAlign * 5000, buffer);
  platform::LockedRegion region;
  buffer->Lock(0, 0, region);
  for (uint32_t i = 0; i < region.firstBytes / (bits / 8); ++i) {
    const double value = std::sin(i * 0.05 * (index + 1));
    // 8-bit PCM is unsigned around 128, so values span 28 to 228; 16-bit PCM is signed and
    // little-endian.
    if (bits == 8) region.first[i] = uint8_t(128 + 100 * value);
    else platform::StoreLE16(region.first + 2 * i, uint16_t(int16_t(8000 * value)));
  }
  buffer->Unlock(region);
  buffer->SetVolume(-100 * (index % 20));
  buffer->SetPan((index % 5 - 2) * 3000);
  buffer->Play(true);
  return buffer;
}

void BM_MixOneSecond(benchmark::State& state) {
  platform::SetSoundOutputForTests(platform::TestSoundOutput::kPulled);
  std::shared_ptr<platform::SoundDevice> device = platform::SoundDevice::Open();
  std::vector<std::unique_ptr<platform::SoundBuffer>> voices;
  for (int i = 0; i < state.range(0); ++i) voices.push_back(Voice(*device, i));
  // Two interleaved samples per frame, so Render's 22050 frames fill it exactly.
  std::vector<int16_t> out(22050 * 2);
  for (auto _ : state) {
    device->Render(out.data(), 22050);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("per mixed second");
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(16)->Arg(87)->Unit(benchmark::kMillisecond);

}  // namespace
