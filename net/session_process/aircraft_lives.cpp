#include "net/session_process/aircraft_lives.h"

#include "core/game.h"

void AircraftLives::SawState(const CGame& game, int32_t sender, int32_t slot, float damage) {
  if (sender == 0 || slot < 0 || slot >= kSlots || game.NetSlots.PlayerId[slot] != sender) return;
  if (damage == 0.0f) FlyingFor[slot] = sender;
}

bool AircraftLives::TakeDeath(const CGame& game, int32_t sender) {
  if (sender == 0) return false;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (FlyingFor[slot] != sender || game.NetSlots.PlayerId[slot] != sender) continue;
    FlyingFor[slot] = 0;
    return true;
  }
  return false;
}
