/*
 * Passes text unchanged to standard error; the environment is read once, at the first call, and
 * null text is ignored.
 */
#include "platform/debug_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

void OutputDebugTrace(const char* text) {
  static const bool enabled = [] {
    const char* flag = std::getenv("KELVO_DEBUG_TRACE");
    return flag && std::strcmp(flag, "1") == 0;
  }();
  if (enabled && text) std::fputs(text, stderr);
}

}  // namespace platform
