#pragma once
// Serial lines and modems on terminal devices, in raw 8-bit mode without
// flow control or echo, non-blocking.

#include <cstdint>
#include <string>

#include "platform/net/io_handle.h"

namespace platform::net {

// Opens a terminal device at the speed (one of the standard rates up to
// 115200); a closed handle when it is no terminal or the speed is not one.
IoHandle OpenTty(const std::string& device, uint32_t baud);

// A pseudo-terminal pair: what is written to one end is read at the other.
// The name is the path of the second end's device.
bool OpenPseudoTerminal(IoHandle& first, IoHandle& second, std::string& secondName);

// Whether some process holds the second end of a pseudo-terminal pair open
// now, seen from its first end (a closed second end hangs the first up).
bool PseudoTerminalInUse(const IoHandle& first);

}  // namespace platform::net
