#pragma once
// Which aircraft may still report its own death. A kill message (kind 13)
// comes from the machine that flies the aircraft that died, and credits the
// slot that brought it down; it carries no more. So each slot's aircraft
// reports one death per life: a life starts as a flight does, with a plane
// state from the slot's holder that shows the aircraft undamaged, and a kill
// message from that holder ends it. After a death the next life starts only
// once a restart could have run (kRestartTime): an undamaged state sooner
// starts none. A kill message from a player none of whose aircraft lives
// counts nothing. A slot that changes hands starts over.

#include <array>
#include <cstdint>
#include <tuple>

#include "core/game.h"

class AircraftLives {
 public:
  // The shortest time from a death through the debriefing and the menus to
  // the next flight, s.
  static constexpr float kRestartTime = 10.0f;

  // A plane state from the sender for the slot, showing that damage, read
  // at time t (s).
  void SawState(const CGame& game, int32_t sender, int32_t slot, float damage, float t);
  // Whether a kill message from the sender, read at time t, counts; when it
  // does, the life of one of the sender's aircraft ends.
  bool TakeDeath(const CGame& game, int32_t sender, float t);

 private:
  static constexpr int32_t kSlots = int32_t(std::tuple_size_v<decltype(NetSlotTable::PlayerId)>);
  struct Life {
    int32_t Holder = 0;     // the player whose aircraft the slot's lives are; 0 none yet
    bool bFlying = false;   // a life runs
    bool bDied = false;     // a life of this holder has ended
    float DiedAt = 0;       // when it ended
  };
  std::array<Life, kSlots> Lives{};
};
