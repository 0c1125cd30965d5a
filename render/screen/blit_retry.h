#pragma once
// The retry rule of the screen layer's blits: a blit that finds a surface
// still drawing is tried again, one that finds a surface lost has it restored
// and is tried again; both a bounded number of times, so a surface that
// never recovers fails the blit instead of hanging the frame.

#include <functional>

#include "platform/surface/surface_result.h"

inline constexpr int kMaxBlitTries = 64;
inline constexpr int kMaxBlitRestores = 2;

struct BlitOutcome {
  platform::SurfaceResult result = platform::SurfaceOk;  // of the last try
  bool restoreFailed = false;
};

BlitOutcome RetryBlit(const std::function<platform::SurfaceResult()>& blit,
                      const std::function<platform::SurfaceResult()>& restore);
