#pragma once
// The reader of sound files, shared by the sound manager's static loader and
// the streamed sounds. A sound file is a RIFF file of form type "ZORV" or
// "WAVE" holding a "fmt " chunk (16 bytes of format; for formats other than
// PCM a 32-bit count of extra bytes and those bytes follow) and a "data"
// chunk, found by id anywhere inside the RIFF chunk (other chunks are
// skipped). The reader says what went wrong; each caller reports it with its
// own error number.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/wave_format.h"

class WaveFile {
 public:
  enum class OpenResult { kOpened, kNotFound, kBadFile };

  WaveFile() = default;
  ~WaveFile() { Close(); }
  WaveFile(const WaveFile&) = delete;
  WaveFile& operator=(const WaveFile&) = delete;

  // Opens the file and reads its format. kBadFile (not RIFF, another form
  // type, a missing or short "fmt " chunk, extra format bytes that do not fit
  // in it) leaves the file closed.
  OpenResult Open(const std::string& name);
  // Positions the file at the first sample byte; false when the RIFF chunk
  // holds no "data" chunk.
  bool FindDataChunk();
  // Copies up to `count` bytes of the data still to come; false (amount 0)
  // when the file ends before them.
  bool ReadData(uint32_t count, uint8_t* destination, uint32_t& amount);
  void Close();

  bool IsOpen() const { return file_ != nullptr; }
  // Bytes of the file after the current position.
  uint64_t BytesLeftInFile() const;

  platform::WaveFormat Format;
  // The 16 format bytes, the 16-bit count of extra bytes, then those bytes.
  std::vector<uint8_t> FormatBlock;
  uint32_t DataRemaining = 0;  // bytes of the "data" chunk still to be read

 private:
  struct Chunk {
    uint32_t offset = 0;  // of the chunk's contents
    uint32_t size = 0;
  };
  bool ReadAt(uint64_t offset, void* destination, size_t bytes);
  // The first chunk with that id whose header lies within [begin, end).
  bool FindChunk(const char* id, uint64_t begin, uint64_t end, Chunk& chunk);
  bool ReadFormat(const Chunk& format);

  FILE* file_ = nullptr;
  uint64_t fileSize_ = 0;
  uint64_t position_ = 0;
  uint64_t riffBegin_ = 0;  // just past the form type
  uint64_t riffEnd_ = 0;
};
