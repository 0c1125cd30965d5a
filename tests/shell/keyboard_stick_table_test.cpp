// The arrow keys flown as a person presses them, through the game's own key
// path, in every type a career, a training lesson or custom combat gives a
// player, at 250, 450, 650 and 900 ft/s (the trainers at their top speed,
// 770 ft/s, in place of 900), alone over the sea 10,000 ft up:
// a held roll key banks the aircraft to 60 degrees in 1.5 to 2.5 s and the
// bank stops within 10 degrees of where it was as the key is let go; taps of
// 80 ms eight times a second for 3 s bank it 45 to 90 degrees; a held pull
// or push moves the nose about 5 degrees a second faster than the aircraft
// moves it on its own (from 450 ft/s: slower, the jets are near the stall)
// and loads it no more than 4 g in the first second; held after a bank of
// some 65 degrees, a pull raises the nose and loads it no more than 5 g; a
// held pitch key's stick settles rather than swinging and never leans
// against the key; a short tap of Left and one of Right bank alike, and a
// pair of them cancels; with the gear and flaps down at an approach speed
// a tap banks about as far as clean; and taps and holds turn the aircraft
// alike at every pass length from 8 to 96 ms.
// Each case prints its figures (the README's come from them).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/keyboard_stick_keys.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using namespace kelvo_test;

constexpr double kPress = 1.0;  // s after the flight stands: the aircraft has settled
constexpr int kSpeeds[] = {250, 450, 650, 900};  // ft/s
// From here up a pull raises the nose about 5 degrees a second; at 250 ft/s
// 10,000 ft up the jets are near their stall and can pull little more than
// level flight, and the straight-winged F9F's nose moves up to 8.5 degrees
// a second relative to its sinking flight without the key.
constexpr int kCombatSpeed = 450;

struct Sample {
  double t;
  float bank, pitch, load;  // degrees (right wing down, nose up), g
  float stickY;             // the pitch stick, +1 full back
};

// The first sample at or after time t.
const Sample& At(const std::vector<Sample>& samples, double t) {
  for (const Sample& s : samples) {
    if (s.t >= t - 1e-9) return s;
  }
  return samples.back();
}

class KeyboardStickTable : public TestFlightShell, public testing::WithParamInterface<TypeAndSpeed> {
 protected:
  const PlayersType& Type() const { return std::get<0>(GetParam()); }
  // The case's speed, or the type's top speed where it flies no faster (the
  // trainers' 770 ft/s): a mission may not start an aircraft faster than
  // its type flies.
  int Speed() const { return std::min(std::get<1>(GetParam()), int(AircraftTypeEntry(Type().typeCode).TopSpeed)); }

  // The sea mission with the player's aircraft alone, level at 10,000 ft.
  CMissionFile Alone() const {
    CMissionFile mission = writers::SeaTestMission();
    for (int32_t slot = 1; slot < kNumMissionSlots; ++slot) mission.Slots[slot].Controller = -1;
    MsnSlot& player = mission.Slots[0];
    player.TypeCode = Type().typeCode;
    player.Z = -10000;
    player.Pitch = 0;
    player.Speed = float(Speed()) / kMissionFeetPerSecondPerMph<float>;
    for (MsnNavPoint& nav : player.NavPoint) nav.Z = float(player.Z);
    return mission;
  }

  // Flies the keys for `seconds`, sampling each pass; the flight ends with
  // the test's shell. In the landing configuration the gear and the flaps
  // are down from the start.
  std::vector<Sample> Fly(const std::vector<KeyHold>& keys, double seconds, bool landing = false,
                          uint32_t frameMs = kFrameMs) {
    StartTestFlight(Alone(), KeyScript(keys, kPassesToBuild, frameMs).c_str(), frameMs);
    std::vector<Sample> samples;
    if (HasFatalFailure()) return samples;
    CPlaneObject* plane = PlaneInSlot(0);
    EXPECT_NE(plane, nullptr);
    if (!plane) return samples;
    EXPECT_EQ(plane->nAircraftType, Type().typeCode);
    if (landing) LowerGearAndFlaps(*plane);
    const double dt = frameMs / 1000.0;
    PassReader reader(*plane, dt);
    for (int n = 1; n * dt <= seconds; ++n) {
      RunPasses(1);
      const PassReading r = reader.Read();
      const Vec3& a = r.felt;
      const float lift = -(a.x * plane->mOrient[2][0] + a.y * plane->mOrient[2][1] + a.z * plane->mOrient[2][2]);
      samples.push_back({n * dt, r.bank, r.pitch, lift / kGravity, plane->fStickY});
    }
    return samples;
  }

  // Flies the keys and then, on a fresh shell, the same time without them.
  std::pair<std::vector<Sample>, std::vector<Sample>> FlyAndFlyStill(const std::vector<KeyHold>& keys,
                                                                     double seconds) {
    std::vector<Sample> flown = Fly(keys, seconds);
    TearDown();
    std::vector<Sample> still = Fly({}, seconds);
    return {flown, still};
  }

  static void LowerGearAndFlaps(CPlaneObject& plane) {
    plane.bGearRequest = 1;
    plane.fGearDirection = 1;
    plane.fGear = 1;
    plane.fFlaps = 1;
  }

  void Report(const char* what, double figure) const {
    std::printf("KEYS %-8s %3d ft/s %-28s %6.2f\n", Type().name, Speed(), what, figure);
  }
};

TEST_P(KeyboardStickTable, AHeldRollKeyBanksToSixtyDegreesAndTheBankStopsWhenItIsLetGo) {
  constexpr double kLetGo = kPress + 2.0, kWatched = 2.0;
  const std::vector<Sample> s = Fly({{"LEFT", kPress, kLetGo}}, kLetGo + kWatched);
  ASSERT_FALSE(s.empty());
  double reached = 0;
  for (const Sample& x : s) {
    if (x.t > kPress && x.bank <= -60.0f) {
      reached = x.t - kPress;
      break;
    }
  }
  const float letGo = At(s, kLetGo).bank;
  float furthest = 0;
  for (const Sample& x : s) {
    if (x.t >= kLetGo && std::fabs(x.bank - letGo) > std::fabs(furthest)) furthest = x.bank - letGo;
  }
  Report("s to 60 degrees of bank", reached);
  Report("degrees on after let go", -furthest);
  EXPECT_GE(reached, 1.5) << "not before 1.5 s";
  EXPECT_LE(reached, 2.5) << "and within 2.5 s of holding Left";
  EXPECT_GT(reached, 0) << "the bank reached 60 degrees";
  EXPECT_GE(letGo, -90.0f) << "not past the vertical";
  EXPECT_LE(std::fabs(furthest), 10.0f) << "the bank stops within 10 degrees of where the key was let go";
}

TEST_P(KeyboardStickTable, TapsEightTimesASecondForThreeSecondsBankFortyFiveToNinetyDegrees) {
  constexpr double kTapping = 3.0, kAfter = 1.0;
  const std::vector<Sample> s = Fly(Taps("RIGHT", kPress, kTapping), kPress + kTapping + kAfter);
  ASSERT_FALSE(s.empty());
  const float bank = At(s, kPress + kTapping + kAfter).bank;
  Report("degrees banked by 24 taps", bank);
  EXPECT_GE(bank, 45.0f);
  EXPECT_LE(bank, 90.0f);
}

// Short taps, as a person aims on the approach: a tap of Left and one of
// Right bank the aircraft the same amount either way, within a degree, and
// a tap of one followed a fifth of a second later by a tap of the other
// leaves the bank within 1.5 degrees of where it would have been without
// them (the second tap once inherited the first one's stopping of its roll
// and banked 2 to 3 degrees past it); each measured against the same time
// flown without keys.
TEST_P(KeyboardStickTable, TapsOfLeftAndRightBankAlikeAndAPairCancels) {
  constexpr double kTap = 0.096, kNext = 0.2, kWatched = 1.5, kEnd = kPress + kNext + kWatched;
  const struct {
    const char* name;
    std::vector<KeyHold> keys;
    float sign;  // +1 the taps should bank right, -1 left, 0 not at all
  } cases[] = {
      {"a Left tap", {{"LEFT", kPress, kPress + kTap}}, -1},
      {"a Right tap", {{"RIGHT", kPress, kPress + kTap}}, 1},
      {"Left then Right", {{"LEFT", kPress, kPress + kTap}, {"RIGHT", kPress + kNext, kPress + kNext + kTap}}, 0},
      {"Right then Left", {{"RIGHT", kPress, kPress + kTap}, {"LEFT", kPress + kNext, kPress + kNext + kTap}}, 0},
  };
  const std::vector<Sample> still = Fly({}, kEnd);
  TearDown();
  ASSERT_FALSE(still.empty());
  float banked[2] = {0, 0};
  for (const auto& c : cases) {
    const std::vector<Sample> s = Fly(c.keys, kEnd);
    TearDown();
    ASSERT_FALSE(s.empty());
    const float bank = At(s, kEnd).bank - At(still, kEnd).bank;
    Report((std::string("degrees banked by ") + c.name).c_str(), bank);
    SCOPED_TRACE(c.name);
    if (c.sign == 0) {
      EXPECT_NEAR(bank, 0.0f, 1.5f) << "the pair cancels";
    } else {
      EXPECT_GT(bank * c.sign, 0.3f) << "the tap banks its way";
      banked[c.sign > 0] = bank * c.sign;
    }
  }
  EXPECT_NEAR(banked[0], banked[1], 1.0f) << "a Left tap banks as far as a Right tap";
}

TEST_P(KeyboardStickTable, AHeldPullOrPushMovesTheNoseAboutFiveDegreesASecondWithinTheLimits) {
  constexpr double kHeld = 2.0, kFirstSecond = 1.0;
  const struct {
    const char* key;
    float sign;  // +1 a pull, nose up
  } keys[] = {{"DOWN", 1.0f}, {"UP", -1.0f}};
  const std::vector<Sample> still = Fly({}, kPress + kHeld);
  TearDown();
  ASSERT_FALSE(still.empty());
  for (const auto& k : keys) {
    const std::vector<Sample> s = Fly({{k.key, kPress, kPress + kHeld}}, kPress + kHeld);
    TearDown();
    ASSERT_FALSE(s.empty());
    const float moved = (At(s, kPress + kHeld).pitch - At(still, kPress + kHeld).pitch) -
                        (At(s, kPress).pitch - At(still, kPress).pitch);
    const float rate = k.sign * moved / float(kHeld);
    float most = -10, least = 10;
    for (const Sample& x : s) {
      if (x.t <= kPress || x.t > kPress + kFirstSecond) continue;
      most = std::max(most, x.load);
      least = std::min(least, x.load);
    }
    Report(k.sign > 0 ? "nose degrees/s held Down" : "nose degrees/s held Up", rate);
    Report(k.sign > 0 ? "most g in the pull's 1st s" : "least g in the push's 1st s", k.sign > 0 ? most : least);
    SCOPED_TRACE(k.key);
    if (Speed() >= kCombatSpeed) {
      EXPECT_GE(rate, 2.5f) << "at combat speed the nose moves about 5 degrees a second";
      EXPECT_LE(rate, 7.0f);
    } else {
      EXPECT_LE(rate, 10.0f) << "slow, within the limits";
    }
    EXPECT_LE(most, 4.0f) << "a pull loads the aircraft no more than 4 g in its first second";
    EXPECT_GE(least, -1.5f) << "a push no more than -1.5 g";
  }
}

// Down held in a steep turn, as a person tightens it: the nose rises rather
// than falls, at least as fast as a level turn at that bank needs.
TEST_P(KeyboardStickTable, AHeldPullInASixtyDegreeBankRaisesTheNose) {
  constexpr double kBanked = kPress + 1.8, kPull = kBanked + 0.3, kHeld = 2.0;
  const std::vector<Sample> s = Fly({{"LEFT", kPress, kBanked}, {"DOWN", kPull, kPull + kHeld}}, kPull + kHeld);
  ASSERT_FALSE(s.empty());
  const float rise = At(s, kPull + kHeld).pitch - At(s, kPull).pitch;
  float most = -10;
  for (const Sample& x : s) {
    if (x.t > kPull) most = std::max(most, x.load);
  }
  Report("bank at the banked pull", At(s, kPull).bank);
  Report("nose degrees up in 2 s banked", rise);
  Report("most g in the banked pull", most);
  EXPECT_LE(At(s, kPull).bank, -55.0f) << "the pull starts in a steep bank";
  if (Speed() >= kCombatSpeed) {
    EXPECT_GE(rise, 2.0f) << "at combat speed the nose rises, the turn tightening";
  }
  EXPECT_LE(rise, 10.0f);
  EXPECT_LE(most, 5.0f) << "within the limits";
}

// A held pitch key moves the stick to where the nose answers and holds it
// there, rather than swinging it to and fro about the nose's own bobbing;
// and the stick never leans against the key, even pressed just after the
// other key let go of a stick still on its way back.
TEST_P(KeyboardStickTable, AHeldPitchKeysStickSettlesAndNeverLeansAgainstIt) {
  constexpr double kHeld = 2.5, kSettle = 0.5, kAfterTheOther = 0.2;
  const struct {
    const char* name;
    std::vector<KeyHold> keys;
    double held;    // s after the flight stands the last key goes down
    float towards;  // +1 a pull
  } cases[] = {
      {"Down", {{"DOWN", kPress, kPress + kHeld}}, kPress, 1.0f},
      {"Up", {{"UP", kPress, kPress + kHeld}}, kPress, -1.0f},
      {"Down after Up", {{"UP", kPress, kPress + 1.0}, {"DOWN", kPress + 1.0 + kAfterTheOther, kPress + 1.0 + kAfterTheOther + kHeld}},
       kPress + 1.0 + kAfterTheOther, 1.0f},
      {"Up after Down", {{"DOWN", kPress, kPress + 1.0}, {"UP", kPress + 1.0 + kAfterTheOther, kPress + 1.0 + kAfterTheOther + kHeld}},
       kPress + 1.0 + kAfterTheOther, -1.0f},
  };
  const double dt = kFrameMs / 1000.0;
  for (const auto& c : cases) {
    const std::vector<Sample> s = Fly(c.keys, c.held + kHeld);
    TearDown();
    ASSERT_FALSE(s.empty());
    float travel = 0, against = 0, last = s.front().stickY;
    for (const Sample& x : s) {
      if (x.t > c.held + dt) against = std::max(against, -c.towards * x.stickY);
      if (x.t > c.held + kSettle) travel += std::fabs(x.stickY - last);
      last = x.stickY;
    }
    const float travelPerSecond = travel / float(kHeld - kSettle);
    Report((std::string(c.name) + ": stick travel/s").c_str(), travelPerSecond);
    Report((std::string(c.name) + ": most against").c_str(), against);
    SCOPED_TRACE(c.name);
    EXPECT_LE(travelPerSecond, 1.0f) << "the stick settles instead of swinging";
    EXPECT_LE(against, 0.02f) << "the stick never leans against the held key";
  }
}

// A short tap as a person lines up on the runway: with the gear and the
// flaps down, at the type's approach speed, a tap of 0.1 s banks the
// aircraft about as far as clean at the same speed (within 0.6 degrees),
// and 1 to 2.4 degrees either way: the flaps and the gear change neither
// the ailerons' power nor the roll's damping much, and the keys ask for a
// rate of roll, not a deflection. Taken in the aircraft whose rigging rolls
// them not at all hands off, so the bank is the tap's alone: the F-86 (the
// README's landing road), the T-6 (the trainer whose flaps change its tap
// the most) and the F9F (a single-body type).
class KeyboardStickInTheLandingConfiguration : public KeyboardStickTable {};

TEST_P(KeyboardStickInTheLandingConfiguration, ATapBanksAboutAsFarAsClean) {
  constexpr double kTap = 0.096, kWatched = 1.5, kEnd = kPress + kTap + kWatched;
  const std::vector<KeyHold> tap = {{"RIGHT", kPress, kPress + kTap}};
  const std::vector<Sample> clean = Fly(tap, kEnd);
  TearDown();
  const std::vector<Sample> landing = Fly(tap, kEnd, true);
  ASSERT_FALSE(clean.empty());
  ASSERT_FALSE(landing.empty());
  const float cleanBank = At(clean, kEnd).bank, landingBank = At(landing, kEnd).bank;
  Report("degrees banked by a tap, clean", cleanBank);
  Report("degrees banked by a tap, landing", landingBank);
  EXPECT_GE(landingBank, 1.0f) << "a tap banks the aircraft with the gear and flaps down";
  EXPECT_LE(landingBank, 2.4f) << "by a little, as clean";
  EXPECT_NEAR(landingBank, cleanBank, 0.6f) << "about as far as clean at the same speed";
}

// The keys at every pass length from 8 to 96 ms (a machine that holds the
// game to 10 passes a second), in the types at the ends of the range a
// player flies: the trainer T-6 slow, whose roll answers its stick slowest;
// the F4U, a heavy piston fighter, at combat speed; and the F-86 fast, whose
// roll answers within a few hundredths of a second. In one flight at each
// pass length: a tap of Right, a tap of Down, Up held, Down held, and Left
// held until the aircraft is banked past 60 degrees, then let go. Each
// figure is measured against the same flight without keys and must lie
// within its bounds at every pass length, and within a small spread of the
// same figure at the others. (A tap once banked 1.3 degrees at 16 ms, 0.5
// at 32 and the wrong way at 96: as the key went down the stick's integral
// cancelled the key's own first command, the more the longer the pass; and
// the F-86 rocked its wings to and fro at 96 ms.)
class KeyboardStickAtEveryPassLength : public KeyboardStickTable {};

// The longest pass tested: every event falls on a whole number of these,
// which is a whole number of each pass length, so that a tap lasts 96 ms at
// every pass length and every figure is read at the same moment. The game
// takes one key message a pass, so no two keys go down or up together.
constexpr double kBeat = 0.096;  // s

TEST_P(KeyboardStickAtEveryPassLength, TapsAndHoldsTurnAlike) {
  constexpr uint32_t kPassLengths[] = {8, 16, 32, 48, 96};  // ms
  constexpr double kRollTap = 10 * kBeat, kPitchTap = 24 * kBeat, kPush = 38 * kBeat, kPushed = 50 * kBeat;
  constexpr double kPull = 51 * kBeat, kPulled = 63 * kBeat, kRoll = 64 * kBeat, kRolled = 84 * kBeat;
  constexpr double kStopped = 94 * kBeat;
  const std::vector<KeyHold> keys = {{"RIGHT", kRollTap, kRollTap + kBeat}, {"DOWN", kPitchTap, kPitchTap + kBeat},
                                     {"UP", kPush, kPushed}, {"DOWN", kPull, kPulled}, {"LEFT", kRoll, kRolled}};
  struct Figure {
    const char* name;
    float least, most, spread;  // degrees: the bounds at each pass length, the most between any two
    float smallest = 1e9f, largest = -1e9f;
  };
  Figure figures[] = {
      {"bank by a 96-ms tap of Right", 1.0f, 2.0f, 0.3f},
      {"nose up by a 96-ms tap of Down", 0.1f, 0.9f, 0.3f},
      {"nose down by Up held 1.15 s", 2.5f, 6.6f, 1.5f},
      {"nose up by Down held 1.15 s", 3.5f, 6.6f, 1.0f},
      {"bank as Left held 1.9 s is let go", 55.0f, 80.0f, 3.0f},
      {"bank on after Left let go", -3.0f, 10.0f, 5.0f},
      {"bank by Left held 1.9 s, stopped", 55.0f, 85.0f, 3.0f},
  };
  const std::vector<Sample> still = Fly({}, kStopped, false, 32);
  TearDown();
  ASSERT_FALSE(still.empty());
  auto change = [&](const std::vector<Sample>& s, float Sample::*angle, double from, double to) {
    return (At(s, to).*angle - At(s, from).*angle) - (At(still, to).*angle - At(still, from).*angle);
  };
  for (uint32_t ms : kPassLengths) {
    const std::vector<Sample> s = Fly(keys, kStopped, false, ms);
    TearDown();
    ASSERT_FALSE(s.empty());
    const float measured[] = {
        change(s, &Sample::bank, kRollTap, kPitchTap), change(s, &Sample::pitch, kPitchTap, kPush),
        -change(s, &Sample::pitch, kPush, kPushed),    change(s, &Sample::pitch, kPull, kPulled),
        -change(s, &Sample::bank, kRoll, kRolled),     -change(s, &Sample::bank, kRolled, kStopped),
        -change(s, &Sample::bank, kRoll, kStopped),
    };
    for (size_t n = 0; n < std::size(figures); ++n) {
      Figure& f = figures[n];
      Report((std::to_string(ms) + " ms " + f.name).c_str(), measured[n]);
      EXPECT_GE(measured[n], f.least) << f.name << " at " << ms << " ms passes";
      EXPECT_LE(measured[n], f.most) << f.name << " at " << ms << " ms passes";
      f.smallest = std::min(f.smallest, measured[n]);
      f.largest = std::max(f.largest, measured[n]);
    }
  }
  for (const Figure& f : figures) EXPECT_LE(f.largest - f.smallest, f.spread) << f.name << " alike at every pass length";
}

INSTANTIATE_TEST_SUITE_P(EndsOfTheRange, KeyboardStickAtEveryPassLength,
                         testing::Values(TypeAndSpeed{{"T-6", kT6TypeCode}, 250}, TypeAndSpeed{{"F4U", kF4UTypeCode}, 450},
                                         TypeAndSpeed{{"F-86", kF86TypeCode}, 900}),
                         TypeAndSpeedName);

INSTANTIATE_TEST_SUITE_P(ApproachSpeeds, KeyboardStickInTheLandingConfiguration,
                         testing::Values(TypeAndSpeed{{"F-86", kF86TypeCode}, 270}, TypeAndSpeed{{"T-6", kT6TypeCode}, 160},
                                         TypeAndSpeed{{"F9F", kF9FTypeCode}, 180}),
                         TypeAndSpeedName);

INSTANTIATE_TEST_SUITE_P(PlayersTypes, KeyboardStickTable, testing::Combine(testing::ValuesIn(kPlayersTypes), testing::ValuesIn(kSpeeds)),
                         TypeAndSpeedName);

}  // namespace
