/*
 * Asks getrusage for the peak resident size, which Linux already gives in kibibytes.
 */
#include "platform/peak_memory.h"

#include <sys/resource.h>

namespace platform {

uint64_t PeakMemoryKiB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss < 0) return 0;
  return static_cast<uint64_t>(usage.ru_maxrss);
}

}  // namespace platform
