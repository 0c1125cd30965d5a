// The player's F-86 flown over the sea by the arrow keys alone, as a person
// presses them, at three pass rates: a held key rolls it to a steep bank
// within two seconds, taps eight times a second within three, a held pull
// loads it past 4 g, and the stick returns to the centre about half a
// second after the key is let go. The same keys fly the same at every rate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kGravity = 32.174f;

// A key held from `down` to `up`, seconds after the flight stands.
struct KeyHold {
  const char* key;
  double down, up;
};

// Eight taps a second of 60 ms each, from `start` for `seconds`.
std::vector<KeyHold> Taps(const char* key, double start, double seconds) {
  std::vector<KeyHold> taps;
  for (double t = start; t < start + seconds - 1e-9; t += 0.125) taps.push_back({key, t, t + 0.06});
  return taps;
}

// What the flight showed, pass by pass, as seconds after the flight stands.
struct Sample {
  double t;
  float bank, stickX, stickY, load;
};

class KeyboardStickFlightTest : public TestFlightShell {
 protected:
  // Flies the keys at the given pass length for `seconds`, sampling each pass.
  std::vector<Sample> Fly(const std::vector<KeyHold>& keys, uint32_t frameMs, double seconds) {
    std::string script;
    auto pass = [&](double t) { return kPassesToBuild + int(std::lround(t * 1000.0 / frameMs)); };
    for (const KeyHold& k : keys) {
      script += std::to_string(pass(k.down)) + " key " + k.key + " down\n";
      script += std::to_string(pass(k.up)) + " key " + k.key + " up\n";
    }
    StartTestFlight(writers::SeaTestMission(), script.c_str(), frameMs);
    std::vector<Sample> samples;
    if (HasFatalFailure()) return samples;
    CPlaneObject* plane = PlaneInSlot(0);
    EXPECT_NE(plane, nullptr);
    if (!plane) return samples;
    const double dt = frameMs / 1000.0;
    Vec3 before = plane->vVelocity;
    for (int n = 1; n * dt <= seconds; ++n) {
      RunPasses(1);
      const Vec3 v = plane->vVelocity;
      const Vec3 a{float((v.x - before.x) / dt), float((v.y - before.y) / dt), float((v.z - before.z) / dt - kGravity)};
      before = v;
      float roll, pitch, heading;
      plane->GetAttitude(roll, pitch, heading);
      samples.push_back({n * dt, roll * kRadiansToDegrees, plane->fStickX, plane->fStickY,
                         std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) / kGravity});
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

TEST_P(KeyboardStickAtPassRate, AHeldKeyRollsToSixtyDegreesInTwoSecondsAndTheStickCentresAfterIt) {
  const std::vector<Sample> s = Fly({{"LEFT", 0.5, 2.5}}, GetParam(), 3.5);
  ASSERT_FALSE(s.empty());
  EXPECT_NEAR(At(s, 0.45).bank, 0.0f, 2.0f) << "wings level before the key";
  EXPECT_LE(TimeToBank(s, -60.0f), 2.5) << "left wing down 60 degrees within two seconds of the key";
  EXPECT_EQ(At(s, 2.45).stickX, -1.0f) << "the held key gives full stick";
  EXPECT_LT(At(s, 2.6).stickX, -0.3f) << "a tenth of a second after letting go the stick is still on its way back";
  EXPECT_EQ(At(s, 3.1).stickX, 0.0f) << "the stick is centred about half a second after letting go";
}

TEST_P(KeyboardStickAtPassRate, TapsEightTimesASecondRollToSixtyDegreesInThreeSeconds) {
  const std::vector<Sample> s = Fly(Taps("RIGHT", 0.5, 3.0), GetParam(), 4.0);
  ASSERT_FALSE(s.empty());
  EXPECT_LE(TimeToBank(s, 60.0f), 3.5) << "right wing down 60 degrees within three seconds of the first tap";
}

TEST_P(KeyboardStickAtPassRate, AHeldPullLoadsTheF86PastFourG) {
  const std::vector<Sample> s = Fly({{"DOWN", 0.5, 2.0}}, GetParam(), 2.5);
  ASSERT_FALSE(s.empty());
  EXPECT_LT(MaxOver(s, 0.1, 0.5, &Sample::load), 1.5f) << "about 1 g before the pull";
  EXPECT_GE(MaxOver(s, 0.5, 2.0, &Sample::load), 4.0f) << "the pull reaches 4 g";
  EXPECT_EQ(At(s, 2.0).stickY, 1.0f) << "down pulls the stick back";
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
  EXPECT_GT(At(fast, 2.0).bank, 30.0f) << "the taps banked it";
  EXPECT_NEAR(At(fast, 2.0).bank, At(slow, 2.0).bank, 2.0f) << "and the bank holds after them";
}

}  // namespace
