/*
 * Walks a RIFF file by absolute offsets and hands out its format and sample bytes. Open checks the
 * header and sets the bounds that FindChunk searches, FindDataChunk then sets the read position
 * and the count of bytes to come, and ReadData uses both up, so the calls must follow that order.
 * File reads pass through ReadAt, which refuses ranges beyond the end of the file and keeps
 * position_ in step with the stream.
 */
#include "audio/wave_file.h"

#include <cstring>

#include "platform/byte_order.h"
#include "platform/file_paths.h"

namespace {

constexpr uint32_t kChunkHeaderBytes = 8;
constexpr uint32_t kFormatFieldsBytes = 16;
// The 16 format bytes plus the 16-bit count of extra bytes.
constexpr uint32_t kFormatBlockHeaderBytes = 18;
constexpr uint32_t kLargestExtraCount = 0xFFFF;  // the block's count field has 16 bits

}  // namespace

WaveFile::OpenResult WaveFile::Open(const std::string& name) {
  // Resets the offsets and counts of an earlier file, so one reader can open files in turn.
  Close();
  file_ = platform::OpenFile(name, "rb");
  if (!file_) return OpenResult::kNotFound;
  // If the seek fails, fileSize_ stays 0, the header read is refused and the result is kBadFile.
  if (std::fseek(file_, 0, SEEK_END) == 0) fileSize_ = static_cast<uint64_t>(std::ftell(file_));
  // position_ is 0 here and ReadAt skips its seek when the offset equals it, so the stream must
  // really be at the start.
  std::fseek(file_, 0, SEEK_SET);
  uint8_t header[12];
  Chunk format;
  bool good = ReadAt(0, header, sizeof header) && std::memcmp(header, "RIFF", 4) == 0 &&
              (std::memcmp(header + 8, "ZORV", 4) == 0 || std::memcmp(header + 8, "WAVE", 4) == 0);
  if (good) {
    riffBegin_ = 12;
    // The RIFF size excludes its own 8-byte header: a size of 36 puts the end at 44. The sum is
    // 64-bit so that a huge size cannot wrap.
    riffEnd_ = kChunkHeaderBytes + uint64_t(platform::LoadLE32(header + 4));
    good = FindChunk("fmt ", riffBegin_, riffEnd_, format) && ReadFormat(format);
  }
  if (good) return OpenResult::kOpened;
  Close();
  return OpenResult::kBadFile;
}

bool WaveFile::ReadFormat(const Chunk& format) {
  uint8_t fields[kFormatFieldsBytes];
  if (format.size < kFormatFieldsBytes || !ReadAt(format.offset, fields, sizeof fields)) return false;
  Format.formatTag = platform::LoadLE16(fields);
  Format.channels = platform::LoadLE16(fields + 2);
  Format.samplesPerSec = platform::LoadLE32(fields + 4);
  Format.avgBytesPerSec = platform::LoadLE32(fields + 8);
  Format.blockAlign = platform::LoadLE16(fields + 12);
  Format.bitsPerSample = platform::LoadLE16(fields + 14);
  uint32_t extraCount = 0;
  // For PCM, bytes beyond the first 16 are ignored and the block's count stays 0.
  if (Format.formatTag != platform::kWaveFormatPcm) {
    uint8_t count[4];
    if (format.size < kFormatFieldsBytes + 4 || !ReadAt(position_, count, sizeof count)) return false;
    extraCount = platform::LoadLE32(count);
    // The check above ensures at least 20 bytes, so the subtraction cannot wrap; a chunk of 50
    // bytes allows up to 30 extra.
    if (extraCount > kLargestExtraCount || extraCount > format.size - kFormatFieldsBytes - 4) return false;
  }
  FormatBlock.assign(kFormatBlockHeaderBytes + extraCount, 0);
  std::memcpy(FormatBlock.data(), fields, kFormatFieldsBytes);
  platform::StoreLE16(FormatBlock.data() + kFormatFieldsBytes, static_cast<uint16_t>(extraCount));
  return extraCount == 0 || ReadAt(position_, FormatBlock.data() + kFormatBlockHeaderBytes, extraCount);
}

bool WaveFile::FindDataChunk() {
  Chunk data;
  if (!file_ || !FindChunk("data", riffBegin_, riffEnd_, data)) return false;
  DataRemaining = data.size;
  position_ = data.offset;
  return std::fseek(file_, static_cast<long>(position_), SEEK_SET) == 0;
}

// Once the data is used up, further calls succeed with amount 0. A failed read leaves
// DataRemaining as it was.
bool WaveFile::ReadData(uint32_t count, uint8_t* destination, uint32_t& amount) {
  amount = 0;
  const uint32_t wanted = count < DataRemaining ? count : DataRemaining;
  if (!file_ || !ReadAt(position_, destination, wanted)) return false;
  DataRemaining -= wanted;
  amount = wanted;
  return true;
}

// May be called repeatedly or with nothing open. Format keeps its last values; FormatBlock is
// emptied.
void WaveFile::Close() {
  FormatBlock.clear();
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileSize_ = position_ = riffBegin_ = riffEnd_ = 0;
  DataRemaining = 0;
}

uint64_t WaveFile::BytesLeftInFile() const { return position_ < fileSize_ ? fileSize_ - position_ : 0; }

bool WaveFile::ReadAt(uint64_t offset, void* destination, size_t bytes) {
  // Compared by subtraction because offset + bytes could overflow.
  if (offset > fileSize_ || bytes > fileSize_ - offset) return false;
  if (offset != position_ && std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
  if (std::fread(destination, 1, bytes, file_) != bytes) {
    position_ = UINT64_MAX;  // unknown: the next read seeks
    return false;
  }
  position_ = offset + bytes;
  return true;
}

bool WaveFile::FindChunk(const char* id, uint64_t begin, uint64_t end, Chunk& chunk) {
  for (uint64_t at = begin; at + kChunkHeaderBytes <= end;) {
    uint8_t header[kChunkHeaderBytes];
    // Also ends the search when the RIFF size claims more than the file holds.
    if (!ReadAt(at, header, sizeof header)) return false;
    const uint32_t size = platform::LoadLE32(header + 4);
    if (std::memcmp(header, id, 4) == 0) {
      chunk = {static_cast<uint32_t>(at + kChunkHeaderBytes), size};
      return true;
    }
    // A chunk of 5 bytes at offset 12 is followed by one at 12 + 8 + 5 + 1 = 26. Each step is at
    // least 8, so the loop ends even on empty chunks.
    at += kChunkHeaderBytes + uint64_t(size) + (size & 1);  // chunks are word aligned
  }
  return false;
}
