#pragma once
// The modal message box: an SDL box when there is a display; headless, the
// caption and text go to standard error and the call returns at once.

namespace platform {

void ShowMessageBox(const char* caption, const char* text);

}  // namespace platform
