#include <gtest/gtest.h>

#include <cmath>

#include "net/session_process/net_checks.h"
#include "net/session_process/slot_tracks.h"
#include "sim/slot_overrides.h"

namespace {

constexpr int32_t kOwnId = 0x101;
constexpr int32_t kHolderId = 0x303;
constexpr int32_t kOtherId = 0x404;
constexpr int32_t kSlot = 2;
constexpr int32_t kOtherSlot = 3;
constexpr float kStartSpeed = kNetworkStartMph * 5280.0f / 3600.0f;

// A state of the slot flying north at the speed, x ft north of the start point.
NetPlaneState Flying(int32_t slot, double x, float speed, float stamp, double z = kNetworkStartZ) {
  NetPlaneState state;
  state.Slot = slot;
  state.X = x;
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

// A believed aircraft flying 250 to 900 ft/s is believed wherever its speed
// took it, however the link spaced its states, and refused where no
// aircraft could have flown in the time; a stamp far ahead of the clock buys
// no distance.
TEST(SlotTracks, AStateIsBelievedOnlyWhereItsAircraftCouldHaveFlown) {
  struct Case {
    const char* what;
    float stampGap, arrivalGap, uncertainty;
  };
  const Case cases[] = {
      {"states a twelfth of a second apart", 0.0833f, 0.0833f, 0.0f},
      {"states a second apart", 1.0f, 1.0f, 0.0f},
      {"a state held back 1.9 s by the link, the next close behind it", 0.1f, 0.0f, 0.0f},
      {"a state three seconds after the last", 3.0f, 3.0f, 0.0f},
      {"the sender's clock set back a second between two states", -0.9f, 0.1f, 0.0f},
      {"a clock a quarter second uncertain", 0.5f, 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    for (float speed : {250.0f, 500.0f, 900.0f}) {
      const float time = std::max(c.stampGap, c.arrivalGap) + c.uncertainty;
      const double flown = speed * std::max(std::max(c.stampGap, c.arrivalGap), 0.0f);
      const double farthest = SlotTracks::kFastestAircraft * SlotTracks::kSpeedMargin * time;
      for (const auto& [moved, believed] : {std::pair{flown, true}, std::pair{farthest + 400.0, false}}) {
        Tracks w;
        w.Hold(kSlot, kHolderId);
        w.t = 10.0f;
        ASSERT_TRUE(w.Take(Flying(kSlot, 0.0, speed, 10.0f)));
        w.t += c.arrivalGap;
        EXPECT_EQ(w.Take(Flying(kSlot, moved, speed, 10.0f + c.stampGap), c.uncertainty), believed)
            << c.what << " at " << speed << " ft/s, moved " << moved << " ft";
      }
    }
  }
  Tracks w;
  w.Hold(kSlot, kHolderId);
  w.t = 10.0f;
  ASSERT_TRUE(w.Take(Flying(kSlot, 0.0, 500.0f, 10.0f)));
  w.t = 10.1f;
  EXPECT_FALSE(w.Take(Flying(kSlot, 5000.0, 500.0f, 14.9f))) << "a stamp five seconds ahead of the clock";
  EXPECT_FALSE(w.Take(Flying(kSlot, 0.0, 1300.0f, 10.2f))) << "faster than any aircraft flies";
}

// An aircraft whose holder this machine saw take the place is first
// believed where a network flight starts one; one that comes back after a
// restart's time may enter there again, and nowhere else.
TEST(SlotTracks, ANewHoldersAircraftIsFirstBelievedAtItsStart) {
  struct Case {
    const char* what;
    bool newcomer;     // the holder joined after this machine
    double otherAt;    // how far north of the start the other aircraft flies
    float otherFlown;  // s the other has flown since it entered
    NetPlaneState first;
    bool believed;
  };
  const Case cases[] = {
      {"a member that was there first, anywhere", false, 20000.0, 8.0f, Flying(kSlot, 0.0, 800.0f, 10.0f, -25000.0),
       true},
      {"a newcomer at its start", true, 20000.0, 8.0f, Flying(kSlot, 0.0, kStartSpeed, 10.0f), true},
      {"a newcomer 600 ft behind another aircraft", true, 600.0, 8.0f, Flying(kSlot, 0.0, kStartSpeed, 10.0f), false},
      {"a newcomer at the start of one that entered a second before", true, 600.0, 1.0f,
       Flying(kSlot, 0.0, kStartSpeed, 10.0f), true},
      {"a newcomer at the start height but fast", true, 20000.0, 8.0f, Flying(kSlot, 0.0, 900.0f, 10.0f), false},
      {"a newcomer high above the start", true, 20000.0, 8.0f, Flying(kSlot, 0.0, kStartSpeed, 10.0f, -25000.0),
       false},
  };
  for (const Case& c : cases) {
    Tracks w;
    if (c.newcomer) NoteNewcomer(w.game, kHolderId);
    w.Hold(kOtherSlot, kOtherId);
    w.Hold(kSlot, kHolderId);
    w.t = 10.0f - c.otherFlown;
    ASSERT_TRUE(w.Take(Flying(kOtherSlot, c.otherAt, 500.0f, w.t)));
    w.t = 10.0f;
    ASSERT_TRUE(w.Take(Flying(kOtherSlot, c.otherAt, 500.0f, w.t)));
    EXPECT_EQ(w.Take(c.first), c.believed) << c.what;
    EXPECT_EQ(w.tracks.SawTaken(kSlot), c.newcomer) << c.what;
  }

  struct Return {
    const char* what;
    float after;
    NetPlaneState state;
    bool believed;
  };
  const Return returns[] = {
      {"at its start after a restart", SlotTracks::kRestartTime, Flying(kSlot, 0.0, kStartSpeed, 0), true},
      {"at its start sooner", 3.0f, Flying(kSlot, 0.0, kStartSpeed, 0), false},
      {"elsewhere after a restart", SlotTracks::kRestartTime, Flying(kSlot, 0.0, 500.0f, 0, -30000.0), false},
  };
  for (const Return& r : returns) {
    Tracks w;
    w.Hold(kSlot, kHolderId);
    w.t = 10.0f;
    ASSERT_TRUE(w.Take(Flying(kSlot, 60000.0, 500.0f, 10.0f, -2000.0)));  // about to crash far off
    w.t += r.after;
    NetPlaneState state = r.state;
    state.Stamp = w.t;
    EXPECT_EQ(w.Take(state), r.believed) << r.what;
  }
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

// Two aircraft count as within guns' reach only at about the same time.
TEST(SlotTracks, AircraftComeWithinReachOnlyNearEachOtherAtOneTime) {
  struct Case {
    const char* what;
    double apart;
    float otherLater;  // s between the two tracks
    bool within;
  };
  const Case cases[] = {
      {"side by side", 2000.0, 0.0f, true},
      {"at the edge of the guns' reach", SlotTracks::kGunReach - 100.0, 0.0f, true},
      {"beyond it", SlotTracks::kGunReach + 2000.0, 0.0f, false},
      {"where the other was a minute later", 2000.0, 60.0f, false},
  };
  for (const Case& c : cases) {
    Tracks w;
    w.Hold(kSlot, kHolderId);
    for (int i = 0; i < 20; ++i) {
      w.t = 10.0f + 0.5f * float(i);
      ASSERT_TRUE(w.Take(Flying(kSlot, 100.0 * i, 200.0f, w.t)));
      w.tracks.NoteOwn(1, {100.0 * i + c.apart, 0.0, kNetworkStartZ}, w.t + c.otherLater);
    }
    EXPECT_EQ(w.tracks.CameWithinReach(kSlot, 1), c.within) << c.what;
    EXPECT_FALSE(w.tracks.CameWithinReach(kSlot, 5)) << c.what << ": a slot with no track";
  }
}

}  // namespace
