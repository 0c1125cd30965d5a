/*
 * Keeps a single handler pointer: a later installation replaces the earlier one, and null removes
 * it.
 */
#include "core/quit_request.h"

namespace {

QuitRequestHandler quitHandler = nullptr;

}  // namespace

void SetQuitRequestHandler(QuitRequestHandler handler) { quitHandler = handler; }

void RequestQuit(int exitCode) {
  if (quitHandler) quitHandler(exitCode);
}
