#pragma once
// Pictures the cockpit devices and the black-out overlay draw from: bitmaps
// of the real-time art archive in system-memory surfaces, and the report of a
// copy that keeps failing.

#include <utility>

#include "core/error_report.h"

class CGame;
namespace platform {
class Surface;
}  // namespace platform

// Lets go of the picture in the slot, then loads the art named by the path
// (found by the part after its last backslash) into it; false, with the slot
// empty, when it cannot be loaded.
bool ReloadArtPicture(CGame* game, platform::Surface*& slot, const char* path);
void ReleaseArtPicture(platform::Surface*& slot);

// A copy that fails pass after pass is reported at its first failure only,
// and again only after a copy of it has worked in between.
class CopyFailureReport {
 public:
  template <class... Args>
  void Failed(const char* format, Args... args) {
    if (!bReported) {
      if constexpr (sizeof...(Args) == 0) {
        ReportError("%s", format);
      } else {
        ReportError(format, args...);
      }
    }
    bReported = 1;
  }
  void Succeeded() { bReported = 0; }

  int bReported = 0;
};
