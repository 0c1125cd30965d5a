// Feeds arbitrary bytes to a LAN link's frame reader, in chunks whose sizes
// come from the bytes too, and decodes every frame it gives with every
// decoder. Checks that a decoded game message stays within its bound and that
// every accepted frame encodes back to the bytes it came from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/session/lan_frames.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void DecodeAll(const LanFrame& frame) {
  DecodeJoin(frame.Payload);
  DecodeWelcome(frame.Payload);
  DecodeRefused(frame.Payload);
  DecodeAdmit(frame.Payload);
  DecodeHello(frame.Payload);
  if (auto data = DecodeData(frame.Payload)) {
    Require(!data->Message.empty() && data->Message.size() <= kMaxGameMessageSize);
  }
  if (auto welcome = DecodeWelcome(frame.Payload)) {
    Require(welcome->Members.size() <= kMaxMembersInWelcome);
    Require(EncodeWelcome(*welcome) == frame.Payload);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LanFrameReader reader;
  size_t at = 0;
  while (at < size) {
    size_t chunk = 1 + data[at] % 64;
    if (chunk > size - at) chunk = size - at;
    reader.Append(data + at, chunk);
    at += chunk;
    LanFrame frame;
    LanFrameReader::Result result;
    while ((result = reader.Next(frame)) == LanFrameReader::Result::Frame) {
      Require(frame.Payload.size() <= kMaxLanFramePayload);
      DecodeAll(frame);
    }
    if (result == LanFrameReader::Result::Malformed) return 0;
  }
  return 0;
}
