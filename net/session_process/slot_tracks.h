#pragma once
// What a machine in a local-network game believes of each slot's aircraft:
// who holds the slot and since when, whether it saw the holder take it (a
// player who joined after this machine, one who came from another place or
// took a place another held, or any who took a place once this machine had
// held its own for kSettleTime, by when it has heard of every member that
// was there before it), the last state it believed and where the aircraft
// has been in the last half minute.
//
// A state is believed when its aircraft could have flown there since the
// last believed one: at the speed no aircraft passes, with a margin, over
// the longer of the time between their stamps (a stamp counts no further
// ahead of this machine's clock than the clocks may differ) and the time
// between their arrivals, and the clock's uncertainty. An aircraft whose
// holder this machine saw take its place is first believed where a network
// flight starts one: level at the start height and speed, undamaged and
// clear of every other aircraft but those that have just entered
// themselves; so is one that comes back after a restart's time, wherever
// it was.

#include <array>
#include <cstdint>
#include <tuple>

#include "core/game.h"
#include "core/net_message.h"

class SlotTracks {
 public:
  using Position = std::array<double, 3>;  // x, y, z, ft

  // No aircraft flies faster (about Mach 1 at sea level), ft/s; a state is
  // believed up to this with kSpeedMargin.
  static constexpr float kFastestAircraft = 1100.0f;
  static constexpr float kSpeedMargin = 1.1f;
  // The shortest time from a death through the menus to the next flight, s.
  static constexpr float kRestartTime = 10.0f;
  // How far from another aircraft one's rounds may strike it: a round's six
  // seconds of flight at about 2,800 ft/s, ft.
  static constexpr double kGunReach = 17000.0;
  // How long after this machine took its place every earlier member has
  // told it which place it holds, s.
  static constexpr float kSettleTime = 10.0f;

  // Notes each change of a slot's holder at frame time t (s).
  void WatchPlaces(const CGame& game, float t);
  // Why a plane state from its slot's holder, read at frame time t with
  // this machine's clock and its uncertainty, cannot be believed; null
  // when it can.
  const char* Refusal(const NetPlaneState& state, float t, float clock, float uncertainty) const;
  // Whether the state enters the world as a network flight starts one.
  bool IsStart(const NetPlaneState& state) const;
  // Takes a state as believed, read at frame time t.
  void Believe(const NetPlaneState& state, float t, float clock, float uncertainty);
  // Where this machine's own aircraft of the slot is at its clock.
  void NoteOwn(int32_t slot, const Position& at, float clock);

  // Whether this machine saw the slot's holder take it, and when (frame
  // time) the holder took it.
  bool SawTaken(int32_t slot) const { return InRange(slot) && places_[size_t(slot)].bSawTaken; }
  float HeldSince(int32_t slot) const { return InRange(slot) ? places_[size_t(slot)].Since : 0.0f; }
  // Whether the two slots' aircraft came within kGunReach of each other at
  // about the same time in the positions held.
  bool CameWithinReach(int32_t slot, int32_t other) const;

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
    Point Last{};            // the last believed state, its stamp as counted
    float FirstClock = 0;    // the network clock of the first position held
    float LastArrival = 0;
    std::array<Point, kTrackPoints> Track{};  // every half second, newest at NextPoint - 1
    size_t NextPoint = 0;
    size_t NumPoints = 0;
  };
  static bool InRange(int32_t slot) { return slot >= 0 && slot < kSlots; }
  bool HeldElsewhere(int32_t player, int32_t slot) const;
  bool ClearOfOthers(int32_t slot, const Position& at) const;
  void AddPoint(Place& place, const Point& point);

  std::array<Place, kSlots> places_{};
  float ownSince_ = -1.0f;  // frame time this machine took its place; negative before
};
