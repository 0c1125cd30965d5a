#include "platform/window/show_pace.h"

#include <algorithm>

namespace platform {

ShowSlot NextShowSlot(double nowMs, double lastDueMs) {
  const double due = std::max(lastDueMs + kShowPeriodMs, nowMs);
  return {due - nowMs, due};
}

}  // namespace platform
