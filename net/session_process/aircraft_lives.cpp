/*
 * Tracks one life per slot. SawState starts it from a believed plane state; TakeDeath ends it and
 * then judges the credit. Both work on the same table, so a death counts only after a state has
 * set its slot flying.
 */
#include "net/session_process/aircraft_lives.h"

#include "core/game.h"

void AircraftLives::SawState(const CGame& game, int32_t sender, int32_t slot, float damage, bool start,
                             const SlotTracks& tracks, float t) {
  if (sender == 0 || slot < 0 || slot >= kSlots || game.NetSlots.PlayerId[size_t(slot)] != sender) return;
  Life& life = Lives[size_t(slot)];
  // A new holder inherits neither the running life nor the death time of the one before.
  if (life.Holder != sender) life = Life{sender};
  if (life.bFlying || damage != 0.0f) return;
  if (game.bLanGame && !start && (life.bDied || tracks.SawTaken(slot))) return;
  if (!life.bDied || t - life.DiedAt >= kRestartTime) life.bFlying = true;
}

const char* AircraftLives::TakeDeath(const CGame& game, int32_t sender, int32_t credited, const SlotTracks& tracks,
                                     float t) {
  const NetClockState& clock = game.NetClock;
  if (sender == 0) return "no sender";
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    Life& life = Lives[size_t(slot)];
    if (!life.bFlying || life.Holder != sender || game.NetSlots.PlayerId[size_t(slot)] != sender) continue;
    if (game.bLanGame && tracks.SawTaken(slot) && t - tracks.HeldSince(slot) < kRestartTime) {
      return "its aircraft took its place too lately";
    }
    // The life ends before the credit is judged, so a message refused for its credit still uses it
    // up.
    life.bFlying = false;
    life.bDied = true;
    life.DiedAt = t;
    // A credit outside the slots, or to the dying slot itself, skips the gun checks.
    const bool credits = credited >= 0 && credited < kSlots && credited != slot;
    if (!game.bLanGame || !credits) return nullptr;
    if (!tracks.FiredLately(credited, t, clock.Uncertainty)) return "a crash: the credited aircraft fired no round lately";
    if (!tracks.WithinReach(credited, slot, clock.Clock, clock.Uncertainty)) {
      return "the credited aircraft was beyond its guns' reach";
    }
    return nullptr;
  }
  return "no aircraft of its alive";
}
