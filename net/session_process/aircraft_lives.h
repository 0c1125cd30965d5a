#pragma once
// Which aircraft may still report its own death. A kill message (kind 13)
// comes from the machine that flies the aircraft that died, and credits the
// slot that brought it down; it carries no more. So each slot's aircraft
// reports one death per life: a life starts when a plane state from the
// slot's holder shows the aircraft flying undamaged, and a kill message from
// that holder ends it. A kill message from a player none of whose aircraft
// lives counts nothing.

#include <array>
#include <cstdint>
#include <tuple>

#include "core/game.h"

class AircraftLives {
 public:
  // A plane state from the sender for the slot, showing that damage.
  void SawState(const CGame& game, int32_t sender, int32_t slot, float damage);
  // Whether a kill message from the sender counts; when it does, the life
  // of one of the sender's aircraft ends.
  bool TakeDeath(const CGame& game, int32_t sender);

 private:
  static constexpr int32_t kSlots = int32_t(std::tuple_size_v<decltype(NetSlotTable::PlayerId)>);
  std::array<int32_t, kSlots> FlyingFor{};  // the holder whose state showed it flying undamaged; 0 none
};
