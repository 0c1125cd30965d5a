// The sound manager's static loader: a whole sound file into a new buffer,
// one file at a time through the manager's reader.

#include <string>

#include "audio/sound_obj.h"
#include "core/error_report.h"
#include "core/game.h"

// A missing file is not reported and leaves bFailed alone, because LoadWaveFile may still find it
// under DataRoot. A bad file is reported at once, but also returns 0.
int CSoundObj::OpenWaveFile(const std::string& name) {
  const WaveFile::OpenResult result = WaveReader.Open(name);
  if (result == WaveFile::OpenResult::kOpened) return 1;
  if (result == WaveFile::OpenResult::kBadFile) {
    bFailed = 1;
    ReportError("937: Error Opening DS File");
  }
  return 0;
}

// Reports its own error; LoadWaveFile then adds one with the path, so a missing chunk gives 939
// followed by 931.
int CSoundObj::FindDataChunk() {
  if (WaveReader.FindDataChunk()) return 1;
  bFailed = 1;
  ReportError("939: Error loading DS file");
  return 0;
}

int CSoundObj::ReadWaveData(uint32_t count, uint8_t* destination, uint32_t& amount) {
  if (WaveReader.ReadData(count, destination, amount)) return 1;
  bFailed = 1;
  ReportError("940: Error in File handler DS");
  return 0;
}

void CSoundObj::CloseWaveFile() { WaveReader.Close(); }

// Returns the null buffer so that each failing step of LoadWaveFile can end with a single return.
std::unique_ptr<platform::SoundBuffer> CSoundObj::FailLoad() {
  CloseWaveFile();
  bFailed = 1;
  return nullptr;
}

// Every failure closes the file and drops the buffer made so far.
std::unique_ptr<platform::SoundBuffer> CSoundObj::LoadWaveFile(const std::string& name) {
  std::string path = name;
  if (!OpenWaveFile(path)) {
    // The two parts are joined as they are, so DataRoot has to bring its own trailing separator.
    path = std::string(pGame->DataRoot) + name;
    if (!OpenWaveFile(path)) {
      ReportError("929: Error Opening Temp Buffer %s", path.c_str());
      return FailLoad();
    }
  }
  // The reader also opens other formats, but static buffers are made from PCM only.
  if (WaveReader.Format.formatTag != platform::kWaveFormatPcm) {
    ReportError("930: File %s is not a Sound File", path.c_str());
    return FailLoad();
  }
  if (!FindDataChunk()) {
    ReportError("931: Unable to find Data Chunk for Sound File %s", path.c_str());
    return FailLoad();
  }
  // The chunk's size comes from the file and may exceed what follows. Checking it here, with the
  // reader at the first sample, avoids creating a buffer for data that is not there.
  if (WaveReader.DataRemaining > WaveReader.BytesLeftInFile()) {
    ReportError("940: Error in File handler DS");
    return FailLoad();
  }
  std::unique_ptr<platform::SoundBuffer> buffer;
  if (pDirectSound->CreateSoundBuffer(WaveReader.Format, WaveReader.DataRemaining, buffer) !=
      platform::SoundResult::kOk) {
    ReportError("932: Unable to Create Buffer (LoadWaveFile)");
    return FailLoad();
  }
  platform::LockedRegion region;
  if (buffer->Lock(0, 0, region) != platform::SoundResult::kOk) {
    ReportError("933: Error in Locking Buffer (LoadWaveFile)");
    return FailLoad();
  }
  uint32_t amount = 0;
  // The copy is limited by both the region's length and the data remaining, so it cannot run past
  // the locked bytes.
  if (!ReadWaveData(region.firstBytes, region.first, amount)) {
    ReportError("934: Unable to Lock DS Buffer (LoadWaveFile)");
    return FailLoad();
  }
  buffer->Unlock(region);
  CloseWaveFile();
  return buffer;
}
