#include "net/session_process/aircraft_lives.h"

#include "core/game.h"

void AircraftLives::SawState(const CGame& game, int32_t sender, int32_t slot, float damage, float t) {
  if (sender == 0 || slot < 0 || slot >= kSlots || game.NetSlots.PlayerId[slot] != sender) return;
  Life& life = Lives[slot];
  if (life.Holder != sender) life = Life{sender};
  if (life.bFlying || damage != 0.0f) return;
  if (!life.bDied || t - life.DiedAt >= kRestartTime) life.bFlying = true;
}

bool AircraftLives::TakeDeath(const CGame& game, int32_t sender, float t) {
  if (sender == 0) return false;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    Life& life = Lives[slot];
    if (!life.bFlying || life.Holder != sender || game.NetSlots.PlayerId[slot] != sender) continue;
    life.bFlying = false;
    life.bDied = true;
    life.DiedAt = t;
    return true;
  }
  return false;
}
