#pragma once
// Which aircraft may still report its own death, and whose credit a death
// report may carry. A kill message (kind 13) comes from the machine that
// flies the aircraft that died, and credits the slot that brought it down;
// it carries no more. So each slot's aircraft reports one death per life: a
// life starts as a flight does, with a believed plane state from the slot's
// holder that shows the aircraft undamaged, and a kill message from that
// holder ends it. After a death the next life starts only once a restart
// could have run (kRestartTime), and in a local-network game only when the
// aircraft enters the world again at its start: an undamaged state sooner,
// or elsewhere, starts none. A slot that changes hands starts over; in a
// local-network game a holder this machine saw take its place (a player
// who joined after it, or came from another place) starts its life at its
// start too, and its death counts only once a restart's time has passed
// since it took the place. A kill message from a player none of whose
// aircraft lives counts nothing; in a local-network game its credit counts
// only when the credited aircraft's rounds could have struck the one that
// died then: it fired within a round's flight and the two were within its
// guns' reach, in the positions this machine holds. A death credited to an
// aircraft that fired nothing is taken as a crash; one that credits no
// other aircraft (a crash of its own) counts as it is.

#include <array>
#include <cstdint>
#include <tuple>

#include "core/game.h"
#include "net/session_process/slot_tracks.h"

class AircraftLives {
 public:
  static constexpr float kRestartTime = SlotTracks::kRestartTime;

  // A believed plane state from the sender for the slot, showing that
  // damage, read at time t (s); start: it enters the world at its start.
  void SawState(const CGame& game, int32_t sender, int32_t slot, float damage, bool start, const SlotTracks& tracks,
                float t);
  // Why a kill message from the sender crediting the slot, read at time t,
  // does not count; null when it does. A kill message that ends a life ends
  // it whether or not its credit counts.
  const char* TakeDeath(const CGame& game, int32_t sender, int32_t credited, const SlotTracks& tracks, float t);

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
