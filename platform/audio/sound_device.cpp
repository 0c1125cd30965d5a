/*
 * Makes sound buffers that share one mixer and connects that mixer to an output. Open decides by
 * the test setting whether the device gets an output, is pulled through Render, or does not open
 * at all. Each buffer created or duplicated here gets a voice of its own, which the SoundBuffer
 * constructor adds to the mixer.
 */
#include "platform/audio/sound_device.h"

#include <mutex>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_output.h"

namespace platform {
namespace {

TestSoundOutput testOutput = TestSoundOutput::kSdl;

}  // namespace

SoundDevice::SoundDevice() : mixer_(std::make_shared<Mixer>()) {}

SoundDevice::~SoundDevice() = default;

std::shared_ptr<SoundDevice> SoundDevice::Open() {
  if (testOutput == TestSoundOutput::kNone) return nullptr;
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<SoundDevice> device(new SoundDevice());
  if (testOutput == TestSoundOutput::kPulled) return device;
  device->output_ = SoundOutput::Open(device->mixer_);
  return device->output_ ? device : nullptr;
}

SoundResult SoundDevice::CreateSoundBuffer(const WaveFormat& format, uint32_t bytes,
                                           std::unique_ptr<SoundBuffer>& buffer) {
  // Cleared first, so a refused request leaves the caller with no buffer.
  buffer.reset();
  if (!IsPlayablePcm(format)) return SoundResult::kBadFormat;
  if (bytes < format.blockAlign || bytes > kLargestSoundBuffer) return SoundResult::kInvalidParam;
  auto data = std::make_shared<SampleData>();
  data->format = format;
  // Unsigned 8-bit samples rest at 0x80, 16-bit ones at 0.
  data->bytes.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0);
  auto voice = std::make_shared<Voice>();
  voice->data = std::move(data);
  voice->frequency = format.samplesPerSec;
  buffer = std::make_unique<SoundBuffer>(mixer_, std::move(voice));
  return SoundResult::kOk;
}

SoundResult SoundDevice::DuplicateSoundBuffer(const SoundBuffer& original, std::unique_ptr<SoundBuffer>& duplicate) {
  auto voice = std::make_shared<Voice>();
  {
    // The inner block releases the mutex before the SoundBuffer constructor runs: Mixer::Add locks
    // the same non-recursive mutex and would deadlock. The original must belong to this device's
    // mixer, since that mutex is what guards its voice.
    std::lock_guard<std::mutex> lock(mixer_->mutex);
    const Voice& source = *original.GetVoice();
    if (source.lost) return SoundResult::kBufferLost;
    voice->data = source.data;
    voice->volume = source.volume;
    voice->pan = source.pan;
    voice->frequency = source.frequency;
  }
  duplicate = std::make_unique<SoundBuffer>(mixer_, std::move(voice));
  return SoundResult::kOk;
}

SoundResult SoundDevice::SetOutputFormat(const WaveFormat& format) {
  // Nothing is set: the output format is fixed, and a request is just compared with it.
  const WaveFormat output = MakePcmFormat(kOutputChannels, kOutputRate, 16);
  bool same = format.formatTag == output.formatTag && format.channels == output.channels &&
              format.samplesPerSec == output.samplesPerSec && format.bitsPerSample == output.bitsPerSample &&
              format.blockAlign == output.blockAlign;
  return same ? SoundResult::kOk : SoundResult::kBadFormat;
}

int32_t SoundDevice::GetMasterVolume() const {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  return mixer_->masterVolume;
}

SoundResult SoundDevice::SetMasterVolume(int32_t volume) {
  if (volume < kSilentVolume || volume > 0) return SoundResult::kInvalidParam;
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  mixer_->masterVolume = volume;
  return SoundResult::kOk;
}

void SoundDevice::Render(int16_t* out, size_t frames) { mixer_->Render(out, frames); }

// Open reads this setting, so it must be made before the device is opened.
void SetSoundOutputForTests(TestSoundOutput output) { testOutput = output; }

void PumpSoundOutput() { SoundOutput::PumpOpenOutput(); }

}  // namespace platform
