// Feeds arbitrary bytes, as noise on a serial line, to the link frame reader
// in chunks, and takes every frame and text line it gives. Checks that frames
// stay within their bound, lines within theirs, and that a frame encodes back
// to something the reader takes again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/session/link_frames.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LinkFrameReader reader;
  size_t at = 0;
  while (at < size) {
    size_t chunk = 1 + data[at] % 32;
    if (chunk > size - at) chunk = size - at;
    reader.Append(data + at, chunk);
    at += chunk;
    while (auto frame = reader.NextFrame()) {
      Require(frame->Payload.size() <= kMaxLinkPayload);
      std::vector<uint8_t> again = EncodeLinkFrame(*frame);
      LinkFrameReader check;
      check.Append(again.data(), again.size());
      auto back = check.NextFrame();
      Require(back && back->Type == frame->Type && back->Sequence == frame->Sequence && back->Ack == frame->Ack &&
              back->Payload == frame->Payload);
    }
    while (auto line = reader.NextLine()) Require(line->size() <= 80);
  }
  return 0;
}
