// The wound effect: the black-out spells' timeline, the autopilot cut while
// the pilot is out, a long frame's catch-up, the end of the effect's time,
// the wound flag going and coming, and the level's bounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "core/blackout_messages.h"
#include "core/control_messages.h"
#include "core/sound_control_messages.h"
#include "core/sound_ids.h"
#include "sim/wound/wound_effect_obj.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

// Frames of 1/64 s keep the clocks exact in floats.
constexpr double kFrame = 1.0 / 64.0;
constexpr double kStart = 8.0;

class WoundEffectTest : public PlaneFixture {
 protected:
  WoundEffectTest() {
    plane = MakePlane();
    plane->bPilotWounded = 1;
    plane->fAutopilot = 0.6f;
    effect = new CWoundEffectObj(&game, &executeList, &postOffice, &gameHandle, plane);
    // A known draw: three spells over 120 s.
    effect->NumSpells = 3;
    effect->fTotalTime = 120;
    effect->fSpellGap = 40;
  }
  void Frame() {
    executeList.FrameTime = t;
    effect->Execute();
    t += kFrame;
  }
  // Runs frames until the condition holds after one; the time of that frame.
  template <typename Condition>
  double RunUntil(Condition done, double limit = 400) {
    while (t < limit) {
      const double now = t;
      Frame();
      if (done()) return now;
    }
    ADD_FAILURE() << "condition never met";
    return t;
  }

  double t = kStart;
  CPlaneObject* plane = nullptr;
  CWoundEffectObj* effect = nullptr;
  Listener sounds{*this, SOUND_CUE_MESSAGE_CLASS};
  Listener muffling{*this, SOUND_CONTROL_MESSAGE_CLASS};
  Listener blackOut{*this, BLACKOUT_MESSAGE_CLASS};
};

TEST_F(WoundEffectTest, TheFirstWoundedFrameCriesOutAndStartsDarkening) {
  Frame();
  const std::vector<ProcessMsg> cues = sounds.Take();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_GE(SoundOfNumber(cues[0].MsgId), kFirstWoundSound);
  EXPECT_LE(SoundOfNumber(cues[0].MsgId), kLastWoundSound);
  EXPECT_EQ(effect->Level, 1);
  EXPECT_EQ(effect->fStartTime, float(kStart));
  const std::vector<ProcessMsg> levels = blackOut.Take();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].MsgId, kBlackOutLevel);
  EXPECT_EQ(levels[0].Value1, 1);
  const std::vector<ProcessMsg> muffle = muffling.Take();
  ASSERT_EQ(muffle.size(), 1u);
  EXPECT_EQ(muffle[0].MsgId, kSoundStepEffectsVolume);
  EXPECT_EQ(muffle[0].Value1, -30);
  EXPECT_EQ(ValueToFloat(muffle[0].Value2), 1.0f);
}

// Darkening 0.005 s a level (frames of 1/64 s catch up three more), holding
// 3 s, clearing, the next spell after (gap + hold) / spells left, the second
// hold 5 s longer, and the last spell held until the time is up.
TEST_F(WoundEffectTest, TheSpellsFollowTheirTimeline) {
  const double black1 = RunUntil([&] { return effect->Level == 100; });
  EXPECT_NEAR(black1 - kStart, 25 * kFrame, 1e-9) << "1, 5, 9, ... 97, then full";
  EXPECT_EQ(plane->fAutopilot, 0.0f) << "the pilot is out";
  EXPECT_EQ(effect->fSavedAutopilot, 0.6f);

  const double clear1 = RunUntil([&] { return effect->Direction == -1; });
  EXPECT_NEAR(clear1 - black1, 3.0, 2 * kFrame);
  muffling.Take();
  const double end1 = RunUntil([&] { return effect->SpellIndex == 2; });
  EXPECT_NEAR(end1 - clear1, 25 * kFrame, 1e-9);
  EXPECT_EQ(effect->Level, 0);
  EXPECT_EQ(plane->fAutopilot, 0.6f) << "the autopilot comes back";
  EXPECT_EQ(effect->fHoldTime, 8.0f);
  EXPECT_EQ(muffling.Take().back().Value1, 0) << "the muffling ends";

  // fSpellGap = fTotalTime - e / spells left, then the next start after
  // (fSpellGap + first hold) / spells left of spell clock.
  const double elapsed = end1 - kStart;
  const double gap = 120.0 - elapsed / 3.0;
  EXPECT_NEAR(effect->fSpellGap, gap, 1e-3);
  const double start2 = RunUntil([&] { return effect->Level > 0; });
  EXPECT_NEAR(start2 - end1, (gap + 3.0) / 3.0 + 0.005, 2 * kFrame);

  const double black2 = RunUntil([&] { return effect->Level == 100; });
  const double clear2 = RunUntil([&] { return effect->Direction == -1; });
  EXPECT_NEAR(clear2 - black2, 8.0, 2 * kFrame) << "the hold grows by 5 s";
  RunUntil([&] { return effect->SpellIndex == 3; });

  // The last spell holds at full black for good.
  RunUntil([&] { return effect->Level == 100; });
  EXPECT_EQ(effect->fNextTime, 1e10f + effect->fLevelStep);
  RunUntil([&] { return t > kStart + 130; });
  EXPECT_EQ(effect->Level, 100);
  EXPECT_EQ(effect->bHolding, 1);
  EXPECT_EQ(blackOut.Take().back().Value1, 100);
}

// A frame longer than the clearing's time per level catches up the levels
// it covered, counted in the darkening's time per level (the two are equal
// unless a spell's times were changed).
TEST_F(WoundEffectTest, ALongFrameWhileClearingCatchesUpInDarkeningSteps) {
  constexpr float kLong = 0.125f;  // s
  const struct {
    float levelStep, clearStep;
    int32_t drop;
  } cases[] = {
      {1 / 64.0f, 1 / 128.0f, 1 + 8},
      {1 / 128.0f, 1 / 64.0f, 1 + 16},
      {1 / 128.0f, 0.25f, 1},  // a frame shorter than the clearing step: no catch-up
  };
  Frame();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levelStep << " " << c.clearStep);
    effect->fLevelStep = c.levelStep;
    effect->fClearLevelStep = c.clearStep;
    effect->Direction = -1;
    effect->bHolding = 0;
    effect->Level = 50;
    effect->fNextTime = effect->fClock;  // a level step is due
    t = effect->fLastTime + kLong;
    Frame();
    EXPECT_EQ(effect->Level, 50 - c.drop);
  }
}

// When the time runs out in the middle of a clearing, the level climbs to
// full black and stays: by 10 levels each 1/30 s of frame time, whatever the
// frame rate (within a tenth and a frame, at 30, 64 and 144 frames a
// second).
TEST_F(WoundEffectTest, WhenTheTimeIsUpTheLevelClimbsToFullBlackAndStays) {
  for (const double frame : {1.0 / 30, kFrame, 1.0 / 144}) {
    SCOPED_TRACE(frame);
    delete effect;
    effect = new CWoundEffectObj(&game, &executeList, &postOffice, &gameHandle, plane);
    effect->NumSpells = 3;
    effect->fTotalTime = 3.75f;
    effect->fSpellGap = 40;
    t = kStart;
    RunUntil([&] { return effect->Direction == -1 && effect->Level < 60; });
    const double timeUp = kStart + 3.75;
    while (t < timeUp) Frame();
    const int32_t from = effect->Level;
    double black = 0;
    while (t < timeUp + 1) {
      executeList.FrameTime = t;
      effect->Execute();
      EXPECT_LE(effect->Level, 100);
      if (effect->Level == 100 && black == 0) black = t;
      t += frame;
    }
    EXPECT_EQ(effect->Level, 100);
    const double climbed = black - timeUp, thirtieths = (100 - from) / 10.0 / 30.0;
    EXPECT_GE(climbed, 0.9 * thirtieths - frame) << "from " << from;
    EXPECT_LE(climbed, 1.1 * thirtieths + frame) << "from " << from;
  }
}

TEST_F(WoundEffectTest, AClearedWoundStopsThePostsAndANewOneStartsAfresh) {
  RunUntil([&] { return effect->Level > 20; });
  sounds.Take();
  blackOut.Take();
  plane->bPilotWounded = 0;
  Frame();
  Frame();
  EXPECT_TRUE(blackOut.Take().empty());
  EXPECT_TRUE(sounds.Take().empty());
  plane->bPilotWounded = 1;
  const double again = t;
  Frame();
  EXPECT_EQ(sounds.Take().size(), 1u);
  EXPECT_EQ(effect->fStartTime, float(again));
  EXPECT_EQ(effect->NumSpells, 3) << "no new number of spells";
}

TEST_F(WoundEffectTest, DeletingTheEffectClicksOffTheScreen) {
  Listener clicks(*this, CONTROL_MESSAGE_CLASS);
  delete effect;
  const std::vector<ProcessMsg> messages = clicks.Take();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].MsgId, kLeftClick);
  EXPECT_EQ(messages[0].Value1, 4095 | (4095 << 16));
  EXPECT_EQ(messages[0].Value2, 0);
}

TEST(RandomBetweenTest, GivesEveryWholeNumberOfTheRangeAndOnlyThose) {
  std::srand(7);
  std::set<int32_t> spells, seconds;
  for (int i = 0; i < 2000; ++i) {
    spells.insert(RandomBetween(3, 6));
    seconds.insert(RandomBetween(120, 240));
  }
  EXPECT_EQ(spells, (std::set<int32_t>{3, 4, 5, 6}));
  EXPECT_EQ(*seconds.begin(), 120);
  EXPECT_EQ(*seconds.rbegin(), 240);
  EXPECT_EQ(RandomBetween(5, 5), 5);
  EXPECT_EQ(RandomBetween(9, 2), 9);
}

}  // namespace
