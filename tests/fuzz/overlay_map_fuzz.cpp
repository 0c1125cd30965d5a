// Feeds arbitrary text to the cockpit message map reader: it must stop at
// the table's 25 entries and leave every entry a terminated string of at
// most 50 characters.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "sim/plane/overlay_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OverlayMessages messages;
  std::memset(messages, 'x', sizeof messages);
  for (auto& entry : messages) entry[CPlaneObject::kOverlayMsgLength - 1] = '\0';
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ReadOverlayMap(in, messages);
  for (const auto& entry : messages) {
    if (std::memchr(entry, '\0', sizeof entry) == nullptr) std::abort();
  }
  return 0;
}
