#pragma once
// The largest resident memory the process has used so far.

#include <cstdint>

namespace platform {

// Kibibytes; 0 when the system does not say.
uint64_t PeakMemoryKiB();

}  // namespace platform
