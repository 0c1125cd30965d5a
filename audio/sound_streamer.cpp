/*
 * Plays one sound file through a looping ring buffer that is refilled while it sounds. Start opens
 * the file, fills segment 0 and sets the buffer playing; after that the caller has to call Service
 * again and again, often enough to stay ahead of the play cursor. WriteSegment, bEndOfData and
 * bSilenceWritten carry the state from call to call: filling, data ended, silence written,
 * finished. SetPaused and StopAndRelease act on the buffer between two services.
 */
#include "audio/sound_streamer.h"

#include <cstdio>
#include <cstring>

namespace {

bool Failed(platform::SoundResult result) { return result != platform::SoundResult::kOk; }

}  // namespace

CSoundStreamer::~CSoundStreamer() {
  CloseWaveFile();
  pBuffer.reset();
}

void CSoundStreamer::Report(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  reportError_(text);
}

// 8-bit samples are unsigned with their middle at 0x80; wider ones are signed, with silence at 0.
uint8_t CSoundStreamer::SilenceByte() const { return Reader.Format.bitsPerSample == 8 ? 0x80 : 0; }

int CSoundStreamer::OpenWaveFile(const std::string& name) {
  const WaveFile::OpenResult result = Reader.Open(name);
  if (result == WaveFile::OpenResult::kOpened) return 1;
  // Other failures to open stay quiet, so a second name can be tried without an error being shown.
  if (result == WaveFile::OpenResult::kBadFile) Report("949: Error Opening Stream File");
  return 0;
}

int CSoundStreamer::FindDataChunk() {
  if (Reader.FindDataChunk()) return 1;
  Report("951: Error loading streaming DS file");
  return 0;
}

int CSoundStreamer::ReadWaveData(uint32_t count, uint8_t* destination, uint32_t& amount) {
  if (Reader.ReadData(count, destination, amount)) return 1;
  Report("952: Error in File handler DS Streamer");
  return 0;
}

void CSoundStreamer::CloseWaveFile() { Reader.Close(); }

int CSoundStreamer::Start(const std::string& name, int32_t volume, std::shared_ptr<platform::SoundDevice> directSound) {
  FileName = name;
  Volume = volume;
  pDirectSound = std::move(directSound);
  if (Open(name)) return 1;
  CloseWaveFile();
  pBuffer.reset();
  return 0;
}

int CSoundStreamer::FailOpen() {
  CloseWaveFile();
  return 0;
}

// The volume is set before the buffer starts.
int CSoundStreamer::Open(const std::string& name) {
  if (!OpenWaveFile(name)) return 0;
  if (Reader.Format.formatTag != platform::kWaveFormatPcm) {
    Report("942: File %s is not a Sound File", name.c_str());
    return FailOpen();
  }
  if (!FindDataChunk()) {
    Report("943: Unable to find Data Chunk for Sound File %s", name.c_str());
    return FailOpen();
  }
  if (Failed(pDirectSound->CreateSoundBuffer(Reader.Format, kBufferBytes, pBuffer))) {
    Report("944: Unable to Create Streaming Buffer");
    return FailOpen();
  }
  bEndOfData = bSilenceWritten = 0;
  WriteSegment = 0;
  if (!FillSegment(0)) return FailOpen();
  if (Failed(pBuffer->SetVolume(Volume))) {
    Report("953: Unable to Set Volume for Stream Sound #%s", name.c_str());
    return FailOpen();
  }
  return Failed(pBuffer->Play(true)) ? FailOpen() : 1;
}

bool CSoundStreamer::FillSegment(uint32_t segment) {
  platform::LockedRegion region;
  if (Failed(pBuffer->Lock(segment * kSegmentBytes, kSegmentBytes, region))) {
    Report("964: Unable to Lock DS Streaming Buffer (1)");
    return false;
  }
  uint32_t amount = 0;
  // A read error is treated as the end of the data: the whole segment becomes silence.
  if (!ReadWaveData(region.firstBytes, region.first, amount)) amount = 0;
  if (amount < region.firstBytes) {
    std::memset(region.first + amount, SilenceByte(), region.firstBytes - amount);
    bEndOfData = 1;
  } else {
    // WriteSegment moves on after a full segment. After a short one it still names the last
    // segment written, and Service puts the silence right behind it.
    ++WriteSegment;
  }
  pBuffer->Unlock(region);
  return true;
}

bool CSoundStreamer::FillSilence(uint32_t segment) {
  platform::LockedRegion region;
  if (Failed(pBuffer->Lock(segment * kSegmentBytes, kSegmentBytes, region))) {
    Report("966: Unable to lock DS Streaming Buffer EOF");
    return false;
  }
  std::memset(region.first, SilenceByte(), region.firstBytes);
  pBuffer->Unlock(region);
  return true;
}

namespace {

uint32_t SegmentsAhead(uint32_t from, uint32_t to) {
  // Forward distance round the ring: from 5 to 1 it is (1 + 6 - 5) % 6 = 2. Adding kSegments first
  // keeps the unsigned difference from going below zero.
  return (to + CSoundStreamer::kSegments - from) % CSoundStreamer::kSegments;
}

}  // namespace

// The segment after the last data has already played (it lies behind the
// play cursor, or the buffer has just started), so the silence goes there at
// once; the stream ends when the cursor has reached the silence since the
// last look, even if it moved on in between.
int CSoundStreamer::Service() {
  if (bPaused) return kServiceGoingOn;
  uint32_t play = 0, write = 0;
  pBuffer->GetCurrentPosition(play, write);
  const uint32_t playSegment = play / kSegmentBytes;
  if (bSilenceWritten) {
    // With the last look at 3 and silence in 5, a cursor at 4 gives 2 <= 1 and the stream goes on;
    // a cursor at 0 gives 2 <= 3 and it ends.
    if (SegmentsAhead(LastPlaySegment, SilenceSegment) <= SegmentsAhead(LastPlaySegment, playSegment)) {
      pBuffer->Stop();
      return kServiceFinished;
    }
    LastPlaySegment = playSegment;
    return kServiceGoingOn;
  }
  WriteSegment %= kSegments;
  if (!bEndOfData) {
    // Right after Open, WriteSegment is 1 and the cursor is in 0, so calls made before it moves
    // fill 1, 2, 3 and 4 (distances 5, 4, 3, 2). Segment 5 has distance 1 and waits until the
    // cursor enters 1.
    if (SegmentsAhead(WriteSegment, playSegment) < 2) return kServiceGoingOn;
    if (!FillSegment(WriteSegment)) return kServiceFailed;
    if (!bEndOfData) return kServiceGoingOn;
  }
  SilenceSegment = (WriteSegment + 1) % kSegments;
  if (!FillSilence(SilenceSegment)) return kServiceFailed;
  bSilenceWritten = 1;
  LastPlaySegment = playSegment;
  return kServiceGoingOn;
}

int CSoundStreamer::StopAndRelease() {
  if (!pBuffer) return 1;
  pBuffer->Stop();
  pBuffer.reset();
  return 1;
}

int CSoundStreamer::SetPaused(int32_t pause) {
  if (!pBuffer) return 1;
  if (!bPaused && pause) pBuffer->Stop();
  if (bPaused && !pause && Failed(pBuffer->Play(true))) {
    Report("954: Unable to resume Streamer in LM Section");
    return 0;
  }
  // A failed resume has returned by now, so bPaused stays 1 and Service keeps idling.
  bPaused = pause ? 1 : 0;
  return 1;
}
