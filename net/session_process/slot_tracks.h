#pragma once
// What a machine in a local-network game believes of each slot's aircraft:
// who holds the slot and since when, whether it saw the holder take it (a
// player who joined after this machine, one who came from another place or
// took a place another held, or any who took a place once this machine had
// held its own for kSettleTime, by when it has heard of every member that
// was there before it), the last state it believed, where the aircraft has
// been in the last half minute and when its guns last fired.
//
// A state is believed when its aircraft could have flown there since the
// last believed one: at its type's top speed with a margin, and a drift of
// kDriftPerSecond, over the longer of the time between their stamps (a
// stamp counts no further ahead of this machine's clock than the clocks may
// differ) and the time between their arrivals, and the clock's uncertainty.
// An aircraft whose holder this machine saw take its place is first
// believed where a network flight starts one (its start): level at the
// start height and speed, undamaged, on the start circle at its place or
// two miles off the aircraft nearest the circle's centre as this machine
// knew it in the last few seconds (of those in the world by then: a
// newcomer cannot know of one that entered as it chose), flying in from
// there (wherever other
// aircraft fly: two who confirm together start at one point, and one who
// starts off an aircraft may start where another started before him); so
// is one that comes back after a restart's time from wherever it was.

#include <array>
#include <cstdint>
#include <tuple>

#include "core/game.h"
#include "core/net_message.h"

class SlotTracks {
 public:
  using Position = std::array<double, 3>;  // x, y, z, ft

  // How far a sender's positions may stray from its aircraft's flight
  // between two stamps, ft for each second between them.
  static constexpr float kDriftPerSecond = 100.0f;
  // The shortest time from a death through the menus to the next flight, s.
  static constexpr float kRestartTime = 10.0f;
  // How far from another aircraft one's rounds may strike it: a round's six
  // seconds of flight at about 2,800 ft/s, ft.
  static constexpr double kGunReach = 17000.0;
  // How long a round flies, s: rounds seen longer ago than this (and the
  // clock's uncertainty) strike nothing now.
  static constexpr float kRoundFlight = 6.0f;
  // How far from its start an aircraft's first state may lie: the few
  // hundred feet by which the start's reckoning here may differ from its
  // own, ft, besides what it flew in on from there.
  static constexpr double kStartMargin = 500.0;
  // How long an aircraft may fly in from its start before its first state
  // arrives, s.
  static constexpr float kFirstStateWithin = 2.0f;
  // How old another player's position may be when a newcomer starts off it:
  // a joiner asks every five seconds in the menus, and the confirmation and
  // the flight's building take a few more, s.
  static constexpr float kKnownPositionAge = 12.0f;
  // How long after this machine took its place every earlier member has
  // told it which place it holds, s.
  static constexpr float kSettleTime = 10.0f;

  // Notes each change of a slot's holder at frame time t (s).
  void WatchPlaces(const CGame& game, float t);
  // Why a plane state from its slot's holder, read at frame time t with
  // this machine's clock and its uncertainty, cannot be believed; null
  // when it can.
  const char* Refusal(const NetPlaneState& state, float t, float clock, float uncertainty) const;
  // Whether the state enters the world at its start, read with this
  // machine's clock and its uncertainty.
  bool IsStart(const NetPlaneState& state, float clock, float uncertainty) const;
  // Takes a state as believed, read at frame time t.
  void Believe(const NetPlaneState& state, float t, float clock, float uncertainty);
  // Where this machine's own aircraft of the slot is at its clock.
  void NoteOwn(int32_t slot, const Position& at, float clock);
  // A round of the slot's aircraft, fired here or come from its holder, at
  // frame time t.
  void NoteRound(int32_t slot, float t);

  // Whether this machine saw the slot's holder take it, and when (frame
  // time) the holder took it.
  bool SawTaken(int32_t slot) const { return InRange(slot) && places_[size_t(slot)].bSawTaken; }
  float HeldSince(int32_t slot) const { return InRange(slot) ? places_[size_t(slot)].Since : 0.0f; }
  // Whether the slot's aircraft fired within a round's flight of frame time
  // t, with the clock's uncertainty.
  bool FiredLately(int32_t slot, float t, float uncertainty) const;
  // Whether the two slots' aircraft are within kGunReach of each other now
  // (this machine's clock and its uncertainty): their newest positions,
  // both of the last few seconds, lie that far apart and the flight
  // between their times.
  bool WithinReach(int32_t slot, int32_t other, float clock, float uncertainty) const;

 private:
  static constexpr int32_t kSlots = int32_t(std::tuple_size_v<decltype(NetSlotTable::PlayerId)>);
  static constexpr size_t kTrackPoints = 64;
  struct Point {
    Position At{};
    float Clock = 0;  // the network clock of the position
  };
  struct Place {
    int32_t Holder = 0;
    int32_t Previous = 0;  // who held it before
    float Since = 0;
    bool bSawTaken = false;
    bool bBelieved = false;  // a state of this holder has been believed
    int32_t Type = 0;        // the type of its last believed state
    Point Last{};            // the last believed state, its stamp as counted
    float LastArrival = 0;
    float Entered = 0;  // the network clock of its first point
    bool bFired = false;
    float LastRound = 0;                      // frame time of its last round
    std::array<Point, kTrackPoints> Track{};  // every half second, newest at NextPoint - 1
    size_t NextPoint = 0;
    size_t NumPoints = 0;
  };
  static bool InRange(int32_t slot) { return slot >= 0 && slot < kSlots; }
  bool HeldElsewhere(int32_t player, int32_t slot) const;
  bool StartsOffAnother(const NetPlaneState& state, float clock, float uncertainty) const;
  bool NearestTheCentre(int32_t slot, const Point& point, int32_t newcomer) const;
  void AddPoint(Place& place, const Point& point);

  std::array<Place, kSlots> places_{};
  float ownSince_ = -1.0f;  // frame time this machine took its place; negative before
};
