// The screen layer's blit retries end.

#include <gtest/gtest.h>

#include <vector>

#include "render/screen/blit_retry.h"

namespace {

// Drives RetryBlit with scripted answers and checks the final result, the restore flag and the
// exact number of blit and restore calls. Two lambdas stand in for the surface: one plays back the
// answers of the case, the other counts restores and gives a fixed reply.
TEST(BlitRetry, EndsForEveryKindOfAnswer) {
  using platform::SurfaceResult;
  struct Case {
    const char* name;
    std::vector<SurfaceResult> answers;  // the last one repeats
    SurfaceResult restoreAnswer;
    SurfaceResult result;
    bool restoreFailed;
    int blits, restores;
  };
  // A surface that stays lost is blitted once at first and once after each restore, hence one more
  // blit than restores. When the restore itself fails, the outcome keeps the blit's SurfaceLost
  // and not the restore's error.
  const Case cases[] = {
      {"done at once", {platform::SurfaceOk}, platform::SurfaceOk, platform::SurfaceOk, false, 1, 0},
      {"still drawing, then done", {platform::SurfaceStillDrawing, platform::SurfaceStillDrawing, platform::SurfaceOk},
       platform::SurfaceOk, platform::SurfaceOk, false, 3, 0},
      {"always still drawing", {platform::SurfaceStillDrawing}, platform::SurfaceOk, platform::SurfaceStillDrawing,
       false, kMaxBlitTries, 0},
      {"lost, restored, done", {platform::SurfaceLost, platform::SurfaceOk}, platform::SurfaceOk, platform::SurfaceOk,
       false, 2, 1},
      {"lost whatever is restored", {platform::SurfaceLost}, platform::SurfaceOk, platform::SurfaceLost, false,
       kMaxBlitRestores + 1, kMaxBlitRestores},
      {"restore fails", {platform::SurfaceLost}, platform::SurfaceOutOfMemory, platform::SurfaceLost, true, 1, 1},
      {"other error: no retry", {platform::SurfaceInvalidRect}, platform::SurfaceOk, platform::SurfaceInvalidRect,
       false, 1, 0},
  };
  for (const Case& c : cases) {
    int blits = 0;
    int restores = 0;
    BlitOutcome outcome = RetryBlit(
        [&] {
          // Counts the call and holds at the last answer: with two answers, a third call uses
          // min(2, 1) = 1. The list must not be empty, or size() - 1 would wrap.
          size_t index = std::min<size_t>(blits++, c.answers.size() - 1);
          return c.answers[index];
        },
        [&] {
          ++restores;
          return c.restoreAnswer;
        });
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.restoreFailed, c.restoreFailed) << c.name;
    EXPECT_EQ(blits, c.blits) << c.name;
    EXPECT_EQ(restores, c.restores) << c.name;
  }
}

}  // namespace
