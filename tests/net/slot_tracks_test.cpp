#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/aircraft_type_table.h"
#include "core/believed_speed.h"
#include "core/units.h"
#include "net/session_process/net_checks.h"
#include "net/session_process/slot_tracks.h"
#include "sim/slot_overrides.h"

namespace {

constexpr int32_t kOwnId = 0x101;
constexpr int32_t kHolderId = 0x303;
constexpr int32_t kOtherId = 0x404;
constexpr int32_t kSlot = 2;
constexpr int32_t kOtherSlot = 3;
constexpr int32_t kThirdSlot = 4, kThirdId = 0x505;
constexpr int32_t kFourthSlot = 5, kFourthId = 0x606;
constexpr float kStartSpeed = kNetworkStartMph * kMissionFeetPerSecondPerMph<float>;

// The types a player flies in a network game.
constexpr AircraftTypeCode kNetworkTypes[] = {kF86TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode};

// A state of the slot flying north at the speed, x ft north of the start point.
NetPlaneState Flying(int32_t slot, double x, float speed, float stamp, double z = kNetworkStartZ) {
  NetPlaneState state;
  state.Slot = slot;
  state.X = x;
  state.AircraftType = TypeCodeNumber(kF86TypeCode);
  state.Z = static_cast<float>(z);
  state.BodyVelocity = {speed, 0, 0};
  state.XAxis = {1, 0, 0};
  state.YAxis = {0, 1, 0};
  state.Stamp = stamp;
  return state;
}

struct Tracks {
  CGame game;
  SlotTracks tracks;
  float t = 0;

  Tracks() {
    game.bLanGame = 1;
    game.Session.OwnPlayerId = kOwnId;
    game.NetSlots.PlayerId[1] = kOwnId;
    tracks.WatchPlaces(game, t);
  }
  void Hold(int32_t slot, int32_t player) {
    game.NetSlots.PlayerId[size_t(slot)] = player;
    tracks.WatchPlaces(game, t);
  }
  // Takes the state when it can be believed, at frame time t with the clock
  // at t and the uncertainty; whether it was.
  bool Take(const NetPlaneState& state, float uncertainty = 0.0f) {
    if (tracks.Refusal(state, t, t, uncertainty)) return false;
    tracks.Believe(state, t, t, uncertainty);
    return true;
  }
};

// The farthest a believed aircraft of the type flies in the time, ft.
double Farthest(int32_t type, float time) {
  return (double(FastestBelieved(TypeCodeOfNumber(type))) + SlotTracks::kDriftPerSecond) * time;
}

// A believed aircraft of each type a player flies, at 250 ft/s to its top
// speed, is believed wherever its speed took it, however the link spaced
// its states, and refused where its type could not have flown in the time
// (the clock's uncertainty counted); a stamp far ahead of the clock buys no
// distance.
TEST(SlotTracks, AStateIsBelievedOnlyWhereItsAircraftCouldHaveFlown) {
  struct Case {
    const char* what;
    float stampGap, arrivalGap, uncertainty;
  };
  const Case cases[] = {
      {"states a fiftieth of a second apart", 0.02f, 0.02f, 0.0f},
      {"states a twelfth of a second apart", 0.0833f, 0.0833f, 0.0f},
      {"states a second apart", 1.0f, 1.0f, 0.0f},
      {"a state held back 1.9 s by the link, the next close behind it", 0.1f, 0.0f, 0.0f},
      {"a state three seconds after the last", 3.0f, 3.0f, 0.0f},
      {"the sender's clock set back a second between two states", -0.9f, 0.1f, 0.0f},
      {"a clock a quarter second uncertain", 0.5f, 0.5f, 0.25f},
      {"a clock a second uncertain", 0.02f, 0.02f, 1.0f},
  };
  for (AircraftTypeCode code : kNetworkTypes) {
    const int32_t type = TypeCodeNumber(code);
    for (const Case& c : cases) {
      const float top = AircraftTypeEntry(code).TopSpeed;
      for (float speed : {250.0f, 0.6f * top, top}) {
        const float since = std::max(std::max(c.stampGap, c.arrivalGap), 0.0f);
        const double flown = speed * since;
        const double farthest = Farthest(type, since + c.uncertainty);
        for (const auto& [moved, believed] : {std::pair{flown, true}, std::pair{farthest - 1.0, true},
                                              std::pair{farthest + 1.0, false}}) {
          Tracks w;
          w.Hold(kSlot, kHolderId);
          w.t = 10.0f;
          NetPlaneState state = Flying(kSlot, 0.0, speed, 10.0f);
          state.AircraftType = type;
          ASSERT_TRUE(w.Take(state));
          w.t += c.arrivalGap;
          state.X = moved;
          state.Stamp = 10.0f + c.stampGap;
          EXPECT_EQ(w.Take(state, c.uncertainty), believed)
              << c.what << ": type " << type << " at " << speed << " ft/s, moved " << moved << " ft";
        }
      }
    }
  }
  Tracks w;
  w.Hold(kSlot, kHolderId);
  w.t = 10.0f;
  ASSERT_TRUE(w.Take(Flying(kSlot, 0.0, 500.0f, 10.0f)));
  w.t = 10.1f;
  EXPECT_FALSE(w.Take(Flying(kSlot, 5000.0, 500.0f, 14.9f))) << "a stamp five seconds ahead of the clock";
  EXPECT_FALSE(w.Take(Flying(kSlot, 0.0, 1.01f * FastestBelieved(kF86TypeCode), 10.2f)))
      << "faster than its type flies";
}

// A creep of small steps gets no further than its type flies in the time,
// however small the steps: steps of 100 ft every 20 ms, and steps every
// 100 ms at 1,150 ft/s, for every type a player flies.
TEST(SlotTracks, ACreepOfSmallStepsGoesNoFasterThanItsType) {
  struct Creep {
    const char* what;
    double step;  // ft
    float every;  // s
  };
  const Creep creeps[] = {{"100 ft every 20 ms", 100.0, 0.02f}, {"1,150 ft/s in steps of 0.1 s", 115.0, 0.1f}};
  for (AircraftTypeCode code : kNetworkTypes) {
    for (const Creep& creep : creeps) {
      Tracks w;
      w.Hold(kSlot, kHolderId);
      w.t = 10.0f;
      NetPlaneState state = Flying(kSlot, 0.0, 500.0f, w.t);
      state.AircraftType = TypeCodeNumber(code);
      ASSERT_TRUE(w.Take(state));
      double believedAt = 0.0;
      for (int i = 1; i <= 50; ++i) {
        w.t += creep.every;
        state.X += creep.step;
        state.Stamp = w.t;
        if (w.Take(state)) believedAt = state.X;
      }
      EXPECT_LE(believedAt, Farthest(state.AircraftType, 50 * creep.every))
          << creep.what << " as type " << state.AircraftType;
    }
  }
}

// A state of place 2's aircraft at the start, flown in for the time (s)
// along its heading, with offsets north and up (ft).
NetPlaneState FromStart(const NetworkStart& start, float flown, float stamp, double north = 0.0, double up = 0.0) {
  const double radians = double(start.Heading) * 3.14159265358979 / 180.0;
  const double along = double(kStartSpeed) * flown;
  NetPlaneState state = Flying(kSlot, start.X + along * std::cos(radians) + north, kStartSpeed, stamp,
                               kNetworkStartZ - up);
  state.Y = start.Y + along * std::sin(radians);
  return state;
}

// An aircraft whose holder this machine saw take the place is first
// believed at its start: on the start circle at its place, or two miles off
// another aircraft where this machine knew it in the last few seconds,
// flown in from there at the start speed, undamaged; never just behind a
// player. One that comes back after a restart's time may enter there
// again, undamaged, and nowhere else.
TEST(SlotTracks, ANewHoldersAircraftIsFirstBelievedAtItsStart) {
  const NetworkStart circle = StartOnTheCircle(kSlot);
  // The other aircraft flies north at 500 ft/s, 40,000 ft north of the
  // start point at t = -10, for 20 s.
  const auto otherAt = [](float t) { return 40000.0 + 500.0 * (double(t) + 10.0); };
  const auto offOther = [&](float ago) { return StartOffAircraft(kSlot, otherAt(10.0f - ago), 0.0); };
  NetPlaneState damaged = FromStart(circle, 0.5f, 10.0f);
  damaged.Damage = 0.5f;
  NetPlaneState fast = FromStart(circle, 0.5f, 10.0f);
  fast.BodyVelocity = {900.0f, 0, 0};
  struct Case {
    const char* what;
    bool newcomer;  // the holder joined after this machine
    NetPlaneState first;
    bool believed;
  };
  const Case cases[] = {
      {"a member that was there first, anywhere", false, Flying(kSlot, 0.0, 800.0f, 10.0f, -25000.0), true},
      {"a newcomer at its point of the start circle", true, FromStart(circle, 0.0f, 10.0f), true},
      {"a newcomer flown in 2 s from there", true, FromStart(circle, SlotTracks::kFirstStateWithin, 10.0f), true},
      {"a newcomer flown in 3.5 s from there", true, FromStart(circle, 3.5f, 10.0f), false},
      {"a newcomer a few hundred feet off its point", true, FromStart(circle, 0.5f, 10.0f, 300.0, 300.0), true},
      {"a newcomer 700 ft off its point", true, FromStart(circle, 0.5f, 10.0f, 700.0), false},
      {"a newcomer at the point of another place", true, FromStart(StartOnTheCircle(kSlot + 1), 0.0f, 10.0f), false},
      {"a newcomer two miles off the other aircraft", true, FromStart(offOther(0.0f), 0.5f, 10.0f), true},
      {"a newcomer two miles off where the other was 10 s ago", true, FromStart(offOther(10.0f), 0.5f, 10.0f), true},
      {"a newcomer two miles off where the other was 15 s ago", true, FromStart(offOther(15.0f), 0.5f, 10.0f), false},
      {"a newcomer 2,100 ft behind the other at the start's height and speed", true,
       Flying(kSlot, otherAt(10.0f) - 2100.0, kStartSpeed, 10.0f), false},
      {"a newcomer at its start but fast", true, fast, false},
      {"a newcomer at its start but damaged", true, damaged, false},
      {"a newcomer high above its start", true, FromStart(circle, 0.5f, 10.0f, 0.0, 5000.0), false},
  };
  for (const Case& c : cases) {
    Tracks w;
    if (c.newcomer) NoteNewcomer(w.game, kHolderId);
    w.Hold(kOtherSlot, kOtherId);
    w.Hold(kSlot, kHolderId);
    for (w.t = -10.0f; w.t <= 10.0f; w.t += 0.25f) {
      ASSERT_TRUE(w.Take(Flying(kOtherSlot, otherAt(w.t), 500.0f, w.t)));
    }
    w.t = 10.0f;
    EXPECT_EQ(w.Take(c.first), c.believed) << c.what;
    EXPECT_EQ(w.tracks.SawTaken(kSlot), c.newcomer) << c.what;
  }

  // With a third aircraft nearer the start circle's centre, the start is
  // off that one, wherever a fourth flies.
  struct Third {
    const char* what;
    bool offTheOther;  // the start off the other aircraft, not off the third
    double over;       // how far from the start a fourth aircraft flies, ft
    bool believed;
  };
  const Third thirds[] = {
      {"off the aircraft nearest the centre", false, 50000.0, true},
      {"off one further from the centre", true, 50000.0, false},
      {"off the nearest, another aircraft 2,000 ft from the start", false, 2000.0, true},
  };
  for (const Third& c : thirds) {
    Tracks w;
    NoteNewcomer(w.game, kHolderId);
    w.Hold(kOtherSlot, kOtherId);
    w.Hold(kThirdSlot, kThirdId);
    w.Hold(kFourthSlot, kFourthId);
    w.Hold(kSlot, kHolderId);
    const NetworkStart start =
        c.offTheOther ? StartOffAircraft(kSlot, otherAt(10.0f), 0.0) : StartOffAircraft(kSlot, kNetworkStartNorth, kNetworkStartEast);
    for (w.t = -10.0f; w.t <= 10.0f; w.t += 0.25f) {
      ASSERT_TRUE(w.Take(Flying(kOtherSlot, otherAt(w.t), 500.0f, w.t)));
      NetPlaneState third = Flying(kThirdSlot, kNetworkStartNorth, 0.0f, w.t);
      third.Y = kNetworkStartEast;
      ASSERT_TRUE(w.Take(third));
      NetPlaneState fourth = Flying(kFourthSlot, start.X + c.over, 0.0f, w.t);
      fourth.Y = start.Y;
      ASSERT_TRUE(w.Take(fourth));
    }
    w.t = 10.0f;
    EXPECT_EQ(w.Take(FromStart(start, 0.5f, 10.0f)), c.believed) << c.what;
  }

  // A third aircraft nearer the centre that entered as the newcomer chose
  // its start, which it could not have known of yet, does not count: here
  // the other flies north-east, across the way in, so that none of its
  // points before the third entered lies near enough.
  struct Entering {
    const char* what;
    float thirdFrom;  // when the third entered
    bool believed;
  };
  const Entering enterings[] = {
      {"the third there all along", -10.0f, false},
      {"the third there for 5 s", 5.0f, false},
      {"the third entering as the newcomer chose", 9.75f, true},
  };
  for (const Entering& c : enterings) {
    Tracks w;
    NoteNewcomer(w.game, kHolderId);
    w.Hold(kOtherSlot, kOtherId);
    w.Hold(kThirdSlot, kThirdId);
    w.Hold(kSlot, kHolderId);
    const double across = 700.0 / std::numbers::sqrt2;  // ft/s north and east
    for (w.t = -10.0f; w.t <= 10.0f; w.t += 0.25f) {
      NetPlaneState other = Flying(kOtherSlot, 40000.0 + across * (w.t + 10.0), 700.0f, w.t);
      other.Y = across * (w.t + 10.0);
      other.XAxis = {float(1 / std::numbers::sqrt2), float(1 / std::numbers::sqrt2), 0};
      ASSERT_TRUE(w.Take(other));
      NetPlaneState third = Flying(kThirdSlot, kNetworkStartNorth, 0.0f, w.t);
      third.Y = kNetworkStartEast;
      ASSERT_TRUE(w.t < c.thirdFrom || w.Take(third));
    }
    w.t = 10.0f;
    const NetworkStart start = StartOffAircraft(kSlot, 40000.0 + across * 20.0, across * 20.0);
    EXPECT_EQ(w.Take(FromStart(start, 0.5f, 10.0f)), c.believed) << c.what;
  }

  struct Return {
    const char* what;
    float after;
    float damage;
    bool believed;
  };
  const Return returns[] = {
      {"at its start after a restart", SlotTracks::kRestartTime, 0.0f, true},
      {"at its start sooner", 3.0f, 0.0f, false},
      {"at its start after a restart, damaged", SlotTracks::kRestartTime, 0.5f, false},
  };
  for (const Return& r : returns) {
    Tracks w;
    w.Hold(kSlot, kHolderId);
    w.t = 10.0f;
    ASSERT_TRUE(w.Take(Flying(kSlot, 60000.0, 500.0f, 10.0f, -2000.0)));  // about to crash far off
    w.t += r.after;
    NetPlaneState state = FromStart(circle, 0.5f, w.t);
    state.Damage = r.damage;
    EXPECT_EQ(w.Take(state), r.believed) << r.what;
  }
  Tracks w;
  w.Hold(kSlot, kHolderId);
  w.t = 10.0f;
  ASSERT_TRUE(w.Take(Flying(kSlot, 60000.0, 500.0f, 10.0f, -2000.0)));
  w.t += SlotTracks::kRestartTime;
  EXPECT_FALSE(w.Take(Flying(kSlot, 200000.0, 500.0f, w.t, -30000.0))) << "elsewhere after a restart";
  EXPECT_TRUE(w.Take(Flying(kSlot, 60000.0 + 500.0 * SlotTracks::kRestartTime, 500.0f, w.t, -2000.0)))
      << "where it could have flown since";
}

// A member that took a place after this machine, or moved from another
// place, or took one once this machine had settled in, is seen taking it; a
// member that was there before, heard of as this machine arrives, is not.
TEST(SlotTracks, WhoIsSeenTakingAPlace) {
  struct Case {
    const char* what;
    bool newcomer;
    int32_t earlierPlace;  // the member's place before, or -1
    float heardAfter;      // s after this machine took its place
    bool sawTaken;
  };
  const Case cases[] = {
      {"a member there before, heard of at once", false, -1, 1.0f, false},
      {"a member that joined later", true, -1, 1.0f, true},
      {"a member come from another place", false, 4, 1.0f, true},
      {"a member taking its first place once this machine has settled in", false, -1,
       SlotTracks::kSettleTime + 1.0f, true},
  };
  for (const Case& c : cases) {
    Tracks w;
    if (c.newcomer) NoteNewcomer(w.game, kHolderId);
    if (c.earlierPlace >= 0) {
      w.Hold(c.earlierPlace, kHolderId);
      w.Hold(c.earlierPlace, 0);
    }
    w.t = c.heardAfter;
    w.Hold(kSlot, kHolderId);
    EXPECT_EQ(w.tracks.SawTaken(kSlot), c.sawTaken) << c.what;
    EXPECT_FLOAT_EQ(w.tracks.HeldSince(kSlot), c.heardAfter) << c.what;
  }
}

// The credited aircraft's rounds could strike another only when it fired
// within a round's flight (the clock's uncertainty counted) and the two are
// within guns' reach now, in positions of the last few seconds; where they
// were half a minute ago does not count.
TEST(SlotTracks, RoundsStrikeOnlyFromAShooterThatFiredLatelyWithinReach) {
  struct Case {
    const char* what;
    double apart;     // ft, now
    float firedAgo;   // s
    float uncertainty;
    bool fellSilent;  // the shooter's states stopped 10 s ago, where it was near
    bool fired, within;
  };
  const Case cases[] = {
      {"side by side, firing", 2000.0, 0.5f, 0.0f, false, true, true},
      {"at the edge of the guns' reach", SlotTracks::kGunReach - 100.0, 0.5f, 0.0f, false, true, true},
      {"beyond it", SlotTracks::kGunReach + 2000.0, 0.5f, 0.0f, false, true, false},
      {"fired a round's flight ago", 2000.0, SlotTracks::kRoundFlight - 0.1f, 0.0f, false, true, true},
      {"fired longer ago", 2000.0, SlotTracks::kRoundFlight + 0.1f, 0.0f, false, false, true},
      {"fired longer ago, with a second of uncertainty", 2000.0, SlotTracks::kRoundFlight + 0.9f, 1.0f, false, true,
       true},
      {"fired longer ago than that", 2000.0, SlotTracks::kRoundFlight + 1.1f, 1.0f, false, false, true},
      {"near once, silent since", 2000.0, 0.5f, 0.0f, true, true, false},
  };
  for (const Case& c : cases) {
    Tracks w;
    w.Hold(kSlot, kHolderId);
    w.Hold(kOtherSlot, kOtherId);
    for (w.t = 0.0f; w.t < 30.0f; w.t += 0.5f) {
      const double x = 500.0 * double(w.t);
      ASSERT_TRUE(w.Take(Flying(kSlot, x, 500.0f, w.t)));
      if (!c.fellSilent || w.t < 20.0f) {
        ASSERT_TRUE(w.Take(Flying(kOtherSlot, x + c.apart, 500.0f, w.t)));
      }
    }
    w.tracks.NoteRound(kOtherSlot, w.t - c.firedAgo);
    EXPECT_EQ(w.tracks.FiredLately(kOtherSlot, w.t, c.uncertainty), c.fired) << c.what;
    EXPECT_EQ(w.tracks.WithinReach(kOtherSlot, kSlot, w.t, c.uncertainty), c.within) << c.what;
    EXPECT_FALSE(w.tracks.FiredLately(5, w.t, c.uncertainty)) << c.what << ": a slot that never fired";
    EXPECT_FALSE(w.tracks.WithinReach(kOtherSlot, 5, w.t, c.uncertainty)) << c.what << ": a slot with no track";
  }
}

}  // namespace
