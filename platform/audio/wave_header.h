#pragma once
// The bytes of RIFF WAVE headers, for the mix capture and the sound file
// writers.

#include <cstdint>
#include <vector>

#include "platform/audio/wave_format.h"
#include "platform/byte_order.h"

namespace platform {

constexpr uint32_t kPlainWaveHeaderBytes = 44;

// The 16 bytes of a "fmt " chunk: tag, channels, rate, bytes per second,
// block alignment, bits per sample.
void AppendWaveFormatFields(ByteWriter& out, const WaveFormat& format);

// "RIFF" size "WAVE", a 16-byte "fmt " chunk and the header of a "data"
// chunk of `dataBytes`.
std::vector<uint8_t> PlainWaveHeader(const WaveFormat& format, uint32_t dataBytes);

}  // namespace platform
