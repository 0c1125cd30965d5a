/*
 * Shows an SDL box, or writes the message to standard error when headless or when SDL fails to
 * show one.
 */
#include "platform/window/message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/window/headless.h"

namespace platform {

void ShowMessageBox(const char* caption, const char* text) {
  if (IsHeadless() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) != 0) {
    std::fprintf(stderr, "[%s] %s", caption, text);
    std::fflush(stderr);
  }
}

}  // namespace platform
