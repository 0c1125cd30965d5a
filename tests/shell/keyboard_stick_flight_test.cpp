// The player's F-86 flown over the sea by the arrow keys alone, as a person
// presses them, at three pass rates: a tap turns it a little, a longer hold
// more, a held key rolls it to 60 degrees of bank within two seconds and the
// roll stops when it is let go, taps eight times a second for three seconds
// bank it 45 to 90 degrees, a held pull loads it short of 4 g in its first
// second, and the stick is back at the centre a second after the key is let
// go. The same keys fly the same at every rate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sim/plane/plane_object.h"
#include "tests/shell/keyboard_stick_keys.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using namespace kelvo_test;

// What the flight showed, pass by pass, as seconds after the flight stands.
struct Sample {
  double t;
  float bank, pitch, stickX, stickY, load, pitchTrim;
};

class KeyboardStickFlightTest : public TestFlightShell {
 protected:
  // Flies the keys at the given pass length for `seconds`, sampling each pass.
  std::vector<Sample> Fly(const std::vector<KeyHold>& keys, uint32_t frameMs, double seconds) {
    StartTestFlight(writers::SeaTestMission(), KeyScript(keys, kPassesToBuild, frameMs).c_str(), frameMs);
    std::vector<Sample> samples;
    if (HasFatalFailure()) return samples;
    CPlaneObject* plane = PlaneInSlot(0);
    EXPECT_NE(plane, nullptr);
    if (!plane) return samples;
    const double dt = frameMs / 1000.0;
    PassReader reader(*plane, dt);
    for (int n = 1; n * dt <= seconds; ++n) {
      RunPasses(1);
      const PassReading r = reader.Read();
      const Vec3& a = r.felt;
      samples.push_back({n * dt, r.bank, r.pitch, plane->fStickX, plane->fStickY,
                         std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) / kGravity, plane->fPitchTrim});
    }
    return samples;
  }
};

// The first sample at or after time t.
const Sample& At(const std::vector<Sample>& samples, double t) {
  for (const Sample& s : samples) {
    if (s.t >= t - 1e-9) return s;
  }
  return samples.back();
}

// Seconds after the flight stands at which the bank first reaches the
// given angle (negative: left wing down); a day when it never does.
double TimeToBank(const std::vector<Sample>& samples, float degrees) {
  for (const Sample& s : samples) {
    if (degrees < 0 ? s.bank <= degrees : s.bank >= degrees) return s.t;
  }
  return 86400.0;
}

float MaxOver(const std::vector<Sample>& samples, double from, double to, float Sample::*field) {
  float most = -1e9f;
  for (const Sample& s : samples) {
    if (s.t >= from && s.t <= to) most = std::max(most, s.*field);
  }
  return most;
}

class KeyboardStickAtPassRate : public KeyboardStickFlightTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(KeyboardStickAtPassRate, AHeldKeyRollsToSixtyDegreesInTwoSecondsTheRollStopsWhenLetGoAndTheStickCentres) {
  const std::vector<Sample> s = Fly({{"LEFT", 0.5, 2.5}}, GetParam(), 3.5);
  ASSERT_FALSE(s.empty());
  EXPECT_NEAR(At(s, 0.45).bank, 0.0f, 2.0f) << "wings level before the key";
  EXPECT_LE(TimeToBank(s, -60.0f), 2.5) << "left wing down 60 degrees within two seconds of the key";
  EXPECT_GE(TimeToBank(s, -60.0f), 2.0) << "not within one and a half";
  EXPECT_LT(At(s, 2.45).stickX, -0.2f) << "the held key leans the stick left";
  EXPECT_NEAR(At(s, 3.5).bank, At(s, 2.5).bank, 10.0f) << "the roll stops within 10 degrees of letting go";
  EXPECT_EQ(At(s, 3.5).stickX, 0.0f) << "the stick is centred a second after letting go";
}

TEST_P(KeyboardStickAtPassRate, TapsEightTimesASecondForThreeSecondsBankFortyFiveToNinetyDegrees) {
  const std::vector<Sample> s = Fly(Taps("RIGHT", 0.5, 3.0), GetParam(), 4.5);
  ASSERT_FALSE(s.empty());
  EXPECT_GE(At(s, 4.5).bank, 45.0f) << "right wing down 45 to 90 degrees after three seconds of taps";
  EXPECT_LE(At(s, 4.5).bank, 90.0f);
}

TEST_P(KeyboardStickAtPassRate, AHeldPullLoadsTheF86ShortOfFourGInItsFirstSecond) {
  const std::vector<Sample> s = Fly({{"DOWN", 0.5, 2.0}}, GetParam(), 2.5);
  ASSERT_FALSE(s.empty());
  EXPECT_LT(MaxOver(s, 0.1, 0.5, &Sample::load), 1.5f) << "about 1 g before the pull";
  EXPECT_GE(MaxOver(s, 0.5, 2.0, &Sample::load), 1.5f) << "the pull loads it";
  EXPECT_LT(MaxOver(s, 0.5, 1.5, &Sample::load), 4.0f) << "short of 4 g in its first second";
  EXPECT_GT(At(s, 2.0).stickY, 0.0f) << "down pulls the stick back";
}

// A tap of 60 to 150 ms turns the F-86 by a small amount; longer holds turn
// it more, the rate asked for growing the longer the key is held, so that a
// person can aim by the length of a hold.
// Rolls are read as the bank and pulls as the nose's rise over a flight
// without keys, a second after the key is let go, when the turn has stopped.
TEST_P(KeyboardStickAtPassRate, ShortHoldsTurnByLittleAndLongerHoldsByMore) {
  constexpr double kPress = 0.5, kSettle = 1.0;
  const struct {
    const char* key;
    float Sample::*angle;
    float sign;
    float tapMost, atSixTenthsMost;  // degrees
  } axes[] = {{"LEFT", &Sample::bank, -1.0f, 4.0f, 20.0f}, {"DOWN", &Sample::pitch, 1.0f, 1.5f, 4.0f}};
  const double holds[] = {0.06, 0.1, 0.15, 0.3, 0.6};
  const std::vector<Sample> still = Fly({}, GetParam(), kPress + 0.6 + kSettle);
  TearDown();
  ASSERT_FALSE(still.empty());
  for (const auto& axis : axes) {
    std::vector<float> turned;
    for (double hold : holds) {
      const std::vector<Sample> s = Fly({{axis.key, kPress, kPress + hold}}, GetParam(), kPress + hold + kSettle);
      TearDown();
      ASSERT_FALSE(s.empty());
      const double t = kPress + hold + kSettle;
      turned.push_back(axis.sign * (At(s, t).*axis.angle - At(still, t).*axis.angle));
    }
    SCOPED_TRACE(::testing::Message() << axis.key << " turned by " << testing::PrintToString(turned) << " degrees after holds of "
                                      << testing::PrintToString(holds) << " s");
    for (size_t n = 0; n < 3; ++n) EXPECT_LT(turned[n], axis.tapMost) << "a tap turns it by a little";
    for (size_t n = 1; n < 3; ++n) EXPECT_GT(turned[n], 0.1f) << "a tap of 0.1 s or more turns it";
    for (size_t n = 3; n < turned.size(); ++n) EXPECT_GT(turned[n], turned[n - 1]) << "a longer hold turns it more";
    EXPECT_LT(turned.back(), axis.atSixTenthsMost) << "a hold of 0.6 s is still a correction";
  }
}

// A turn flown as the README's turn round: Right held to bank, then Down in
// pulls of a second with short gaps. The pulls come and go with the key, so
// none of them goes into the automatic pitch trim, and the nose does not
// rise on its own once they end.
TEST_P(KeyboardStickAtPassRate, PullsInATurnPutNothingIntoThePitchTrim) {
  std::vector<KeyHold> keys = {{"RIGHT", 0.5, 1.7}};
  double end = 2.0;
  for (int n = 0; n < 8; ++n, end += 1.3) keys.push_back({"DOWN", end, end + 1.0});
  const std::vector<Sample> s = Fly(keys, GetParam(), end + 3.0);
  ASSERT_FALSE(s.empty());
  EXPECT_GT(At(s, 3.0).bank, 30.0f) << "banked into the turn";
  EXPECT_GT(MaxOver(s, 2.0, end, &Sample::load), 1.5f) << "the pulls load it";
  EXPECT_NEAR(At(s, end + 3.0).pitchTrim, 0.0f, 0.002f) << "no pull went into the trim";
  EXPECT_LE(At(s, end + 3.0).pitch - At(s, end + 1.0).pitch, 1.0f) << "the nose does not keep rising";
}

float MinOver(const std::vector<Sample>& samples, double from, double to, float Sample::*field) {
  float least = 1e9f;
  for (const Sample& s : samples) {
    if (s.t >= from && s.t <= to) least = std::min(least, s.*field);
  }
  return least;
}

// In a banked turn the nose moves up with the turn, and a push there builds
// on that motion, as far as a steady turn at the bank explains it: a second
// of Up eases the turn, lowering the nose less than the same push wings
// level, and the aircraft stays at positive g.
TEST_P(KeyboardStickAtPassRate, APushInATurnEasesTheTurnAndOneWingsLevelLowersTheNose) {
  constexpr double kPush = 4.3, kPushed = 5.3, kAfter = 5.5;
  const struct {
    const char* name;
    std::vector<KeyHold> keys;
    float leastDrop, mostDrop;  // degrees the nose goes down over the push
  } cases[] = {
      {"banked about 50 degrees", {{"RIGHT", 0.5, 2.0}, {"DOWN", 2.0, 4.0}, {"UP", kPush, kPushed}}, 1.5f, 4.2f},
      {"wings level", {{"UP", kPush, kPushed}}, 3.0f, 5.0f},
  };
  for (const auto& c : cases) {
    const std::vector<Sample> s = Fly(c.keys, GetParam(), kAfter);
    TearDown();
    ASSERT_FALSE(s.empty());
    SCOPED_TRACE(c.name);
    const float drop = At(s, kPush).pitch - At(s, kAfter).pitch;
    EXPECT_GE(drop, c.leastDrop) << "the push lowers the nose";
    EXPECT_LE(drop, c.mostDrop) << "by about 5 degrees a second beyond the steady flight";
    EXPECT_GT(MinOver(s, kPush, kAfter, &Sample::load), 0.0f) << "at positive g";
  }
}

INSTANTIATE_TEST_SUITE_P(PassLengths, KeyboardStickAtPassRate, testing::Values(8u, 16u, 33u),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                           return std::to_string(info.param) + "ms";
                         });

TEST_F(KeyboardStickFlightTest, TheSameTapsFlyTheSameAtThirtyAndOneHundredTwentyPassesASecond) {
  const std::vector<KeyHold> taps = Taps("RIGHT", 0.5, 1.0);
  const std::vector<Sample> slow = Fly(taps, 33, 2.0);
  TearDown();
  const std::vector<Sample> fast = Fly(taps, 8, 2.0);
  ASSERT_FALSE(slow.empty());
  ASSERT_FALSE(fast.empty());
  EXPECT_GT(At(fast, 2.0).bank, 10.0f) << "the taps banked it";
  // At 33 ms a pass the 80 ms taps last two or three passes.
  EXPECT_NEAR(At(fast, 2.0).bank, At(slow, 2.0).bank, 4.0f) << "and the bank holds after them";
}

}  // namespace
