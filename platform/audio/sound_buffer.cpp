/*
 * Controls one voice that the mixer plays. The constructor registers the voice and the destructor
 * removes it; in between, Play, Stop and the setters change its fields under the mixer's mutex,
 * and the next mix picks them up. Samples are written in a Lock and Unlock pair that works on a
 * staging copy, so the mutex is held for the copying and not while the caller fills the region. A
 * lost voice refuses Play and Lock until Restore.
 */
#include "platform/audio/sound_buffer.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/audio/mixer.h"

namespace platform {

SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice)
    : mixer_(std::move(mixer)), voice_(std::move(voice)) {
  mixer_->Add(voice_);
}

// Remove waits for the mutex, so a mix in progress finishes with this voice first.
SoundBuffer::~SoundBuffer() { mixer_->Remove(voice_.get()); }

SoundResult SoundBuffer::Play(bool looping) {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  if (voice_->lost) return SoundResult::kBufferLost;
  // The cursor is left alone: after Stop, play resumes where it was, and a one-shot that ran out
  // was put back to 0 by the mixer.
  voice_->playing = true;
  voice_->looping = looping;
  return SoundResult::kOk;
}

SoundResult SoundBuffer::Stop() {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  voice_->playing = false;
  return SoundResult::kOk;
}

uint32_t SoundBuffer::GetStatus() const {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  if (voice_->lost) return kSoundLost;
  if (!voice_->playing) return 0;
  return kSoundPlaying | (voice_->looping ? kSoundLooping : 0);
}

SoundResult SoundBuffer::SetVolume(int32_t volume) {
  if (volume < kSilentVolume || volume > 0) return SoundResult::kInvalidParam;
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  voice_->volume = volume;
  return SoundResult::kOk;
}

int32_t SoundBuffer::GetVolume() const {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  return voice_->volume;
}

SoundResult SoundBuffer::SetPan(int32_t pan) {
  if (pan < -kFullPan || pan > kFullPan) return SoundResult::kInvalidParam;
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  voice_->pan = pan;
  return SoundResult::kOk;
}

int32_t SoundBuffer::GetPan() const {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  return voice_->pan;
}

SoundResult SoundBuffer::SetFrequency(uint32_t samplesPerSec) {
  if (samplesPerSec < kLowestSampleRate || samplesPerSec > kHighestSampleRate) return SoundResult::kInvalidParam;
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  voice_->frequency = samplesPerSec;
  return SoundResult::kOk;
}

SoundResult SoundBuffer::SetCurrentPosition(uint32_t bytes) {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  const SampleData& data = *voice_->data;
  if (bytes >= data.bytes.size()) return SoundResult::kInvalidParam;
  // Drops the fraction too. With 4-byte frames, byte 10 becomes frame 2 and reads back as 8.
  voice_->cursor = uint64_t(bytes / data.format.blockAlign) << 32;
  return SoundResult::kOk;
}

SoundResult SoundBuffer::GetCurrentPosition(uint32_t& play, uint32_t& write) const {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  play = uint32_t(voice_->cursor >> 32) * voice_->data->format.blockAlign;
  write = play;
  return SoundResult::kOk;
}

uint32_t SoundBuffer::Size() const { return static_cast<uint32_t>(voice_->data->bytes.size()); }

const WaveFormat& SoundBuffer::Format() const { return voice_->data->format; }

SoundResult SoundBuffer::Lock(uint32_t offset, uint32_t bytes, LockedRegion& region) {
  region = {};
  const uint32_t size = Size();
  if (bytes == 0) bytes = size;
  if (offset >= size || bytes > size) return SoundResult::kInvalidParam;
  if (locked_) return SoundResult::kAlreadyLocked;
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  if (voice_->lost) return SoundResult::kBufferLost;
  const std::vector<uint8_t>& samples = voice_->data->bytes;
  const uint32_t firstBytes = std::min(bytes, size - offset);
  // Both pieces lie back to back in the staging copy. Locking 300 bytes at offset 900 of a
  // 1000-byte buffer gives 100 bytes from the end, then 200 from the start.
  staging_.assign(samples.begin() + offset, samples.begin() + offset + firstBytes);
  staging_.insert(staging_.end(), samples.begin(), samples.begin() + (bytes - firstBytes));
  lockOffset_ = offset;
  lockFirstBytes_ = firstBytes;
  locked_ = true;
  // The pointers are taken after the insert, which may have moved the storage.
  region = {staging_.data(), firstBytes, bytes > firstBytes ? staging_.data() + firstBytes : nullptr,
            bytes - firstBytes};
  return SoundResult::kOk;
}

SoundResult SoundBuffer::Unlock(const LockedRegion& region) {
  if (!locked_ || region.first != staging_.data()) return SoundResult::kNotLocked;
  locked_ = false;
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  std::vector<uint8_t>& samples = voice_->data->bytes;
  // Offset and lengths come from what Lock stored, not from the caller's region; bytes the caller
  // left untouched go back as they were when locked.
  std::memcpy(samples.data() + lockOffset_, staging_.data(), lockFirstBytes_);
  std::memcpy(samples.data(), staging_.data() + lockFirstBytes_, staging_.size() - lockFirstBytes_);
  // A whole loaded sound passes through the staging copy once: it is not kept.
  std::vector<uint8_t>().swap(staging_);
  return SoundResult::kOk;
}

SoundResult SoundBuffer::Restore() {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  if (!voice_->lost) return SoundResult::kOk;
  voice_->lost = false;
  const uint8_t silence = voice_->data->format.bitsPerSample == 8 ? 0x80 : 0;
  // The samples are shared, so duplicates turn silent as well.
  std::fill(voice_->data->bytes.begin(), voice_->data->bytes.end(), silence);
  return SoundResult::kOk;
}

void SoundBuffer::MarkLost() {
  std::lock_guard<std::mutex> lock(mixer_->mutex);
  voice_->lost = true;
  // Restore does not set this again, so the caller must call Play to be heard.
  voice_->playing = false;
}

}  // namespace platform
