/*
 * Repeats a blit while the surface is busy or can be restored, within fixed limits.
 */
#include "render/screen/blit_retry.h"

BlitOutcome RetryBlit(const std::function<platform::SurfaceResult()>& blit,
                      const std::function<platform::SurfaceResult()>& restore) {
  BlitOutcome outcome;
  int restores = 0;
  for (int attempt = 0; attempt < kMaxBlitTries; ++attempt) {
    outcome.result = blit();
    if (outcome.result == platform::SurfaceStillDrawing) continue;
    // The postfix count allows two restores; a third loss ends the loop.
    if (outcome.result != platform::SurfaceLost || restores++ == kMaxBlitRestores) break;
    if (platform::Failed(restore())) {
      outcome.restoreFailed = true;
      break;
    }
  }
  return outcome;
}
