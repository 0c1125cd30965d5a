// Smoke: each type's frames and end, the start delay, the column's loop and
// size, the newest puff of a trail, the far puffs and the time step cap.

#include <gtest/gtest.h>

#include <vector>

#include "tests/sim/ordnance_fixture.h"

namespace {

using kelvo_test::OrdnanceFixture;

constexpr double kStep = 1.0 / 60.0;

class SmokeTest : public OrdnanceFixture {
 protected:
  // With no newest puff in trail 0, a burning puff counts as an older one unless the test enters
  // it itself.
  SmokeTest() { NewestPuff[0] = nullptr; }

  // Runs a puff from `from` for `seconds`; the frames it showed, in order.
  std::vector<int32_t> FramesShown(CSmokeObj* puff, double from, double seconds) {
    std::vector<int32_t> frames;
    // The 1e-9 keeps the last frame when the added steps round slightly past the end.
    for (double t = from + kStep; t <= from + seconds + 1e-9 && !IsDeleted(puff); t += kStep) {
      RunFrame(t);
      // Deletion is tested again because RunFrame may have removed the puff, whose Frame must then
      // not be read. Repeats in a row are stored once.
      if (!IsDeleted(puff) && (frames.empty() || frames.back() != puff->Frame)) frames.push_back(puff->Frame);
    }
    return frames;
  }
};

TEST_F(SmokeTest, EachTypePlaysItsFramesAndTrailsEndAfterTwoSeconds) {
  const struct {
    int32_t type;
    int32_t first, last;
    int32_t firstVariant;
  } cases[] = {
      {kSmokeLightTrail, 0, 7, 100},
      {kSmokeHeavyTrail, 8, 15, 108},
      {kSmokeBurningTrail, 17, 23, 117},  // not the newest puff: frame 17 in place of 16
      {kSmokeSmallPuff, 0, 7, 100},
  };
  double t = 0;
  for (const auto& c : cases) {
    executeList.FrameTime = t;
    CSmokeObj* puff = MakeSmoke(c.type, {0, 0, -1000});
    const std::vector<int32_t> frames = FramesShown(puff, t, 3);
    ASSERT_FALSE(frames.empty()) << c.type;
    EXPECT_EQ(frames.front(), c.first) << c.type;
    EXPECT_EQ(frames.back(), c.last) << c.type;
    // Together with the first and last frame this shows that none was skipped: 17 to 23 must give
    // seven entries.
    EXPECT_EQ(frames.size(), size_t(c.last - c.first + 1)) << c.type;
    // Each run lasts 3 s, so the next type starts on a later clock, after the previous puff has
    // gone.
    t += 4;
    EXPECT_TRUE(IsDeleted(puff)) << c.type << " ends after 2 s";
  }
}

TEST_F(SmokeTest, TrailPuffsEndAtTheAgeOfTheirLastFrame) {
  executeList.FrameTime = 0;
  CSmokeObj* puff = MakeSmoke(kSmokeLightTrail, {0, 0, -1000});
  // A puff can only go on a frame, so the time may miss 2 s by about a step.
  EXPECT_NEAR(RunUntilDeleted(puff, kStep, 3), 2.0, 1.5 * kStep);
  EXPECT_EQ(SmokeFrameTime(7), 2.0f);
}

TEST_F(SmokeTest, TheNewestBurningPuffShowsItsFirstFrame) {
  executeList.FrameTime = 0;
  CSmokeObj* puff = MakeSmoke(kSmokeBurningTrail, {0, 0, -1000});
  NewestPuff[0] = puff;
  RunFrame(kStep);
  EXPECT_EQ(puff->Frame, 16);
  EXPECT_EQ(ShownKey(puff->pModel), 116);
  CSmokeObj* next = MakeSmoke(kSmokeBurningTrail, {0, 0, -1000});
  NewestPuff[0] = next;
  RunFrame(2 * kStep);
  EXPECT_EQ(puff->Frame, 17) << "an older puff shows frame 17 in its first 0.25 s";
  // Deleting the puff has to clear the entry that points to it, or the trail would keep a dangling
  // pointer.
  delete next;
  EXPECT_EQ(NewestPuff[0], nullptr) << "a deleted puff heads no trail";
}

TEST_F(SmokeTest, AColumnWaitsItsStartDelayThenLoopsItsLastFramesForEver) {
  executeList.FrameTime = 0;
  CSmokeObj* column = MakeSmoke(kSmokeColumn, {0, 0, 0});
  column->fStartDelay = 3.0f;
  double t = kStep;
  // Stopping half a step short of 3 s keeps rounding in the summed steps from adding or dropping a
  // waiting frame.
  for (; t < 3.0 - kStep / 2; t += kStep) {
    RunFrame(t);
    ASSERT_EQ(column->pVisual->visible, 0) << t;
  }
  EXPECT_EQ(column->Frame, -1);
  // Moves t one step past the delay before running, so the column is certain to have started.
  RunFrame(t += kStep);
  EXPECT_EQ(column->pVisual->visible, 1);
  EXPECT_EQ(column->Frame, 24);
  EXPECT_EQ(ShownKey(column->pModel), 24);
  std::vector<int32_t> frames{24};
  for (double end = t + 8; t < end; t += kStep) {
    RunFrame(t);
    if (frames.back() != column->Frame) frames.push_back(column->Frame);
  }
  ASSERT_FALSE(IsDeleted(column));
  // 24..55 once (6 s), then 40..55 again from an age of 4.001 s.
  std::vector<int32_t> expected;
  for (int32_t f = 24; f <= 55; ++f) expected.push_back(f);
  // Built to the length of the recorded list, so the comparison tests the order; the check below
  // makes sure the list is long enough. 48 entries are the 32 of the first pass and 16 of one
  // loop.
  for (int32_t f = 40; expected.size() < frames.size(); f = f == 55 ? 40 : f + 1) expected.push_back(f);
  EXPECT_GT(frames.size(), 32u + 16u) << "looped more than once";
  EXPECT_EQ(frames, expected);
}

TEST_F(SmokeTest, AColumnTakesItsSizeAndFacesTheCamera) {
  executeList.FrameTime = 0;
  CSmokeObj* column = MakeSmoke(kSmokeColumn, {1000, 1000, 0});
  column->fSize = 0.5f;
  // The camera is due south of the column and 500 ft above it.
  world->vCamPos = {0, 1000, -500};
  RunFrame(kStep);
  // Scale is kept in render axes (east, up, north).
  EXPECT_FLOAT_EQ(column->pVisual->scale[2], 0.5f);
  EXPECT_FLOAT_EQ(column->pVisual->scale[0], 0.75f);
  EXPECT_FLOAT_EQ(column->pVisual->scale[1], 1.75f);
  // Unlike the scale, the directions are in world axes, north first. The full length lies in north
  // despite the higher camera, so the column stays upright.
  EXPECT_FLOAT_EQ(column->pVisual->forward[0], 1.0f) << "facing north, away from the camera";
  EXPECT_FLOAT_EQ(column->pVisual->right[1], 1.0f);
}

TEST_F(SmokeTest, APuffFarFromTheCameraGoesOnItsFirstVisibleFrame) {
  executeList.FrameTime = 0;
  CSmokeObj* far = MakeSmoke(kSmokeHeavyTrail, {30000, 0, 0});
  // Same place as the other puff, so only the type can decide which one goes.
  CSmokeObj* seat = MakeSmoke(kSmokeSmallPuff, {30000, 0, 0});
  RunFrame(kStep);
  EXPECT_TRUE(IsDeleted(far));
  EXPECT_FALSE(IsDeleted(seat)) << "the ejection seat's puffs last their frames";
}

TEST_F(SmokeTest, AStalledFrameAgesSmokeOnlyAQuarterSecond) {
  executeList.FrameTime = 0;
  CSmokeObj* puff = MakeSmoke(kSmokeLightTrail, {0, 0, -1000});
  RunFrame(1.0);
  EXPECT_FLOAT_EQ(puff->fAge, 0.25f);
  // The age of 0.25 s is just where the second frame begins; a full second would have gone
  // further.
  EXPECT_EQ(puff->Frame, 1);
}

}  // namespace
