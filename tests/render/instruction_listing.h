/*
 * Turns recorded execute buffers into text that tests can compare. ListInstructions walks one
 * buffer from its instruction offset, and TakeExecuted does so for the whole record and then
 * empties it, so a second call lists only what was executed since the first.
 */
#pragma once
// The instructions of the execute buffers the renderer handed to the device,
// one line each: "STATERENDER 1=0 27=1", "PROCESSVERTICES 0:0,0,4",
// "TRIANGLE 0,1,2/0", "EXIT".

#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "render/render_context_pending.h"

namespace kelvo_test {

// Each instruction is a 4-byte header (opcode, record size, 16-bit count) followed by its records,
// all little-endian. The bytes 08 08 01 00, 1B 00 00 00, 01 00 00 00 become "STATERENDER 27=1".
inline std::vector<std::string> ListInstructions(const pending_device::Executed& executed) {
  std::vector<std::string> lines;
  const uint8_t* p = executed.bytes.data() + executed.instructionOffset;
  const uint8_t* end = p + executed.instructionLength;
  while (p + 4 <= end) {
    uint8_t opcode = p[0], size = p[1];
    uint16_t count = platform::LoadLE16(p + 2);
    p += 4;
    std::string line;
    switch (opcode) {
      case 3: line = "TRIANGLE"; break;
      case 6: line = "STATETRANSFORM"; break;
      case 7: line = "STATELIGHT"; break;
      case 8: line = "STATERENDER"; break;
      case 9: line = "PROCESSVERTICES"; break;
      case 11: line = "EXIT"; break;
      default: line = "UNKNOWN"; break;
    }
    // Stops at a record that would run past the end, so a cut-off instruction lists only its whole
    // records. The step is the size from the header, not one fixed by the opcode.
    for (int i = 0; i < count && p + size <= end; ++i, p += size) {
      if (opcode == 3) {
        line += " " + std::to_string(platform::LoadLE16(p)) + "," + std::to_string(platform::LoadLE16(p + 2)) + "," +
                std::to_string(platform::LoadLE16(p + 4)) + "/" + std::to_string(platform::LoadLE16(p + 6));
      } else if (opcode == 9) {
        line += " " + std::to_string(platform::LoadLE32(p)) + ":" + std::to_string(platform::LoadLE16(p + 4)) + "," +
                std::to_string(platform::LoadLE16(p + 6)) + "," + std::to_string(platform::LoadLE32(p + 8));
      } else {
        line += " " + std::to_string(platform::LoadLE32(p)) + "=" + std::to_string(platform::LoadLE32(p + 4));
      }
    }
    lines.push_back(line);
    // Bytes after the exit are not listed, even when the instruction length covers them.
    if (opcode == 11) break;
  }
  return lines;
}

inline std::vector<std::vector<std::string>> TakeExecuted() {
  std::vector<std::vector<std::string>> listings;
  for (const auto& executed : pending_device::ExecutedBuffers()) listings.push_back(ListInstructions(executed));
  pending_device::ExecutedBuffers().clear();
  return listings;
}

}  // namespace kelvo_test
