#pragma once
// The program-wide error box. Texts are printf-style with integer and string
// conversions only; "\r\n" is appended and the whole stays within 256 bytes.

// Shows the box with rendering paused; while fullscreen the main window drops
// its topmost state for the box. Returns the result of resuming rendering.
int ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What the box needs of the shell: pausing and resuming rendering, and whether
// the display runs fullscreen. Without hooks the box only shows its text.
struct ErrorBoxHooks {
  int (*AppPause)(int on) = nullptr;
  bool (*IsFullscreen)() = nullptr;
};
void SetErrorBoxHooks(const ErrorBoxHooks& hooks);

// AppPause through the hooks, for the modal dialogs of the subsystems; 1
// without hooks.
int PauseRendering(int on);

// The formatted text as ReportError shows it (without showing it).
void FormatErrorText(char (&buffer)[256], const char* format, __builtin_va_list args);
