/*
 * Sends one byte down an inherited descriptor on the first call, and closes it once the byte is
 * written.
 */
#include "platform/window/first_frame_mark.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/window/run_settings.h"

namespace platform {

void MarkFirstFrame() {
  static bool marked = false;
  if (marked) return;
  marked = true;
  const char* text = std::getenv("KELVO_FIRST_FRAME_FD");
  const std::optional<uint64_t> fd = ParseDecimal(text, 1023);
  // Numbers 0 to 2 are refused, so the standard streams are neither written to nor closed.
  if (!fd || *fd <= STDERR_FILENO) return;
  const char mark = 1;
  if (write(int(*fd), &mark, 1) == 1) close(int(*fd));
}

}  // namespace platform
