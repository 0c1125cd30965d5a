#pragma once
// Debug traces (network traffic and the like), as a debugger would show them:
// written to standard error only when KELVO_DEBUG_TRACE=1, otherwise dropped.

namespace platform {

void OutputDebugTrace(const char* text);

}  // namespace platform
