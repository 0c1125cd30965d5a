#include "platform/audio/sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_feeders.h"
#include "platform/audio/wave_capture.h"
#include "platform/clock.h"
#include "platform/window/headless.h"
#include "platform/window/run_settings.h"

namespace platform {
namespace {

constexpr uint32_t kMaxQueuedBytes = kOutputRate * kOutputChannels * 2;  // one second
constexpr uint64_t kMaxFramesAPass = kOutputRate;

SoundOutput* openOutput = nullptr;

bool InitAudio() {
  if (IsHeadless()) setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

SoundOutput::SoundOutput(std::shared_ptr<Mixer> mixer, bool pushed)
    : mixer_(std::move(mixer)), pushed_(pushed), startMs_(TimeGetTime()) {
  if (pushed_) PaceSoundFeeders(true);
  const std::string& capturePath = GetRunSettings().audioCapturePath;
  if (!capturePath.empty()) capture_ = WaveCapture::Create(capturePath);
}

std::unique_ptr<SoundOutput> SoundOutput::Open(std::shared_ptr<Mixer> mixer) {
  if (openOutput || !InitAudio()) return nullptr;
  // SDL's dummy driver plays nothing, and its thread sleeps a buffer's time
  // between pulls, which closing the device would wait out: the main loop
  // mixes by the clock instead, with no device opened.
  const bool silent = std::strcmp(SDL_GetCurrentAudioDriver(), "dummy") == 0;
  const bool pushed = silent || GetRunSettings().fixedStepMs != 0;
  std::unique_ptr<SoundOutput> output(new SoundOutput(std::move(mixer), pushed));
  if (!silent && !output->OpenDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  openOutput = output.get();
  return output;
}

bool SoundOutput::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = 512;
  if (!pushed_) {
    wanted.callback = [](void* self, Uint8* stream, int length) { PullCallback(self, stream, length); };
    wanted.userdata = this;
  }
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    std::fprintf(stderr, "SDL audio device: %s\n", SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SoundOutput::~SoundOutput() {
  if (pushed_) PaceSoundFeeders(false);
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  openOutput = nullptr;
}

void SoundOutput::PumpOpenOutput() {
  if (openOutput && openOutput->pushed_) openOutput->MixDueFrames();
}

void SoundOutput::PullCallback(void* self, uint8_t* stream, int length) {
  static_cast<SoundOutput*>(self)->MixOut(reinterpret_cast<int16_t*>(stream),
                                          size_t(length) / (kOutputChannels * sizeof(int16_t)));
}

void SoundOutput::MixOut(int16_t* out, size_t frames) {
  mixer_->Render(out, frames);
  if (capture_) capture_->Append(out, frames);
}

// Frames due by the clock since the output opened; a long stall of the
// clock is mixed as at most one second. The sound feeders have fed their
// buffers for the frames mixed so far before the next are mixed.
void SoundOutput::MixDueFrames() {
  const uint64_t due = uint64_t(TimeGetTime() - startMs_) * kOutputRate / 1000;
  if (due <= framesMixed_) return;
  const size_t frames = size_t(std::min(due - framesMixed_, kMaxFramesAPass));
  framesMixed_ = due;
  if (!FeedSoundFeeders()) std::fprintf(stderr, "sound output: a sound feeder did not feed within a second\n");
  std::vector<int16_t> mix(frames * kOutputChannels);
  MixOut(mix.data(), frames);
  if (device_ != 0 && SDL_GetQueuedAudioSize(device_) < kMaxQueuedBytes) {
    SDL_QueueAudio(device_, mix.data(), static_cast<uint32_t>(mix.size() * sizeof(int16_t)));
  }
}

}  // namespace platform
