/*
 * Lays out the 44 header bytes that come before the samples of a PCM WAVE file.
 */
#include "platform/audio/wave_header.h"

namespace platform {

void AppendWaveFormatFields(ByteWriter& out, const WaveFormat& format) {
  out.U16(format.formatTag);
  out.U16(format.channels);
  out.U32(format.samplesPerSec);
  out.U32(format.avgBytesPerSec);
  out.U16(format.blockAlign);
  out.U16(format.bitsPerSample);
}

std::vector<uint8_t> PlainWaveHeader(const WaveFormat& format, uint32_t dataBytes) {
  ByteWriter out;
  out.Raw("RIFF", 4);
  // A RIFF size leaves out its own 8-byte chunk header: 1000 data bytes give 36 + 1000 = 1036.
  out.U32(kPlainWaveHeaderBytes - 8 + dataBytes);
  out.Raw("WAVEfmt ", 8);
  out.U32(16);
  AppendWaveFormatFields(out, format);
  out.Raw("data", 4);
  out.U32(dataBytes);
  return out.bytes;
}

}  // namespace platform
