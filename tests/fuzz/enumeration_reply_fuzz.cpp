// Decodes arbitrary datagrams as session enumeration requests and replies,
// as a searching machine receives them from anyone on the network. Checks
// that an accepted reply has a bounded name and possible player counts, and
// encodes back to the same datagram.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/session/enumeration_packets.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeEnumerationRequest(data, size);
  if (auto reply = DecodeEnumerationReply(data, size)) {
    Require(reply->Session.Name.size() <= kMaxSessionNameLength);
    Require(reply->Session.Name.find('\0') == std::string::npos);
    Require(reply->Session.CurrentPlayers <= reply->Session.MaxPlayers && reply->Session.MaxPlayers <= 8);
    std::vector<uint8_t> again = EncodeEnumerationReply(*reply);
    Require(again == std::vector<uint8_t>(data, data + size));
  }
  return 0;
}
