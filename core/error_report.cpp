/*
 * Builds a bounded error text and shows it in a box between pausing and resuming rendering,
 * through hooks that may be unset.
 */
#include "core/error_report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {

ErrorBoxHooks errorBoxHooks;

}  // namespace

void SetErrorBoxHooks(const ErrorBoxHooks& hooks) { errorBoxHooks = hooks; }

int PauseRendering(int on) { return errorBoxHooks.AppPause ? errorBoxHooks.AppPause(on) : 1; }

void FormatErrorText(char (&buffer)[256], const char* format, va_list args) {
  // At most 253 characters of text, then "\r\n" and the terminator.
  std::vsnprintf(buffer, 254, format, args);
  // Text of 253 characters, the two added here and the terminator fill the 256 bytes exactly; a
  // larger limit above would let this append overrun the buffer.
  std::strcat(buffer, "\r\n");
}

int ReportError(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  FormatErrorText(text, format, args);
  va_end(args);
  if (errorBoxHooks.AppPause) errorBoxHooks.AppPause(1);
  // Asked once, so the topmost state is given back exactly when it was dropped, even if the answer
  // changes while the box is open.
  bool fullscreen = errorBoxHooks.IsFullscreen && errorBoxHooks.IsFullscreen();
  if (fullscreen) platform::SetMainWindowTopmost(false);
  platform::ShowMessageBox("Kelvo Ryn Message", text);
  if (fullscreen) platform::SetMainWindowTopmost(true);
  return errorBoxHooks.AppPause ? errorBoxHooks.AppPause(0) : 1;
}
