#include "core/error_report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/message_box.h"

void FormatErrorText(char (&buffer)[256], const char* format, va_list args) {
  // At most 253 characters of text, then "\r\n" and the terminator.
  std::vsnprintf(buffer, 254, format, args);
  std::strcat(buffer, "\r\n");
}

int ReportError(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  FormatErrorText(text, format, args);
  va_end(args);
  platform::ShowMessageBox("Kelvo Ryn Message", text);
  return 0;
}
