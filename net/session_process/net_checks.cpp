/*
 * Decides which player may speak for which slot, from the shared table NetSlots.PlayerId, where 0
 * marks a free entry. ClaimPlace and ReleasePlaces change its first eight entries; the SenderHolds
 * checks read all sixteen. The newcomer functions keep a separate ring that releasing a place
 * leaves alone.
 */
#include "net/session_process/net_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/game.h"
#include "core/mission_slots.h"
#include "core/net_message.h"
#include "net/session_process/net_session_obj.h"

namespace {

constexpr int32_t kNoSlot = -1;

int32_t HostOf(CGame& game) {
  if (game.Session.bHost) return game.Session.OwnPlayerId;
  return game.Session.pDirectPlay ? game.Session.pDirectPlay->HostPlayerId() : 0;
}

void FreePlace(CGame& game, int32_t place) {
  game.NetSlots.PlayerId[place] = 0;
  game.NetSlots.bUsed[place] = 0;
  std::memset(game.PlayerNameAt(place), 0, sizeof game.PlayerNames[0]);
}

}  // namespace

bool IsNetClockValue(float value) { return std::isfinite(value) && value >= 0.0f && value <= kMaxNetClock; }

bool IsNetDelayValue(float value) { return std::isfinite(value) && std::fabs(value) <= kMaxNetDelay; }

// A name of 16 characters stays whole; everything from index 16 on becomes NUL.
void TerminatePlayerName(NetPlayerInfo& info) { std::fill(info.Name.begin() + kNetNameLength, info.Name.end(), '\0'); }

bool ClaimPlace(CGame& game, int32_t sender, int32_t place) {
  if (sender == 0 || place < 0 || place >= kNetPlaces) return false;
  // While no host is known HostOf gives 0, which no sender reaching this line has, so place 0 is
  // refused to everyone.
  if (place == 0 && sender != HostOf(game)) return false;
  const int32_t holder = game.NetSlots.PlayerId[place];
  // Refused before anything is freed, so a failed claim costs the sender none of its present
  // places.
  if (holder != 0 && holder != sender) return false;
  // Outside a local-network game the claim is only judged; the table stays as it is.
  if (!game.bLanGame) return true;
  // A player moving from place 3 to 5 leaves 3 free and its name blank.
  for (int32_t other = 0; other < kNetPlaces; ++other) {
    if (other != place && game.NetSlots.PlayerId[other] == sender) FreePlace(game, other);
  }
  game.NetSlots.PlayerId[place] = sender;
  game.NetSlots.bUsed[place] = 1;
  return true;
}

void ReleasePlaces(CGame& game, int32_t player) {
  if (player == 0) return;
  for (int32_t place = 0; place < kNetPlaces; ++place) {
    if (game.NetSlots.PlayerId[place] == player) FreePlace(game, place);
  }
}

bool SenderHoldsAnySlot(const CGame& game, int32_t sender) {
  // Free slots hold 0, so sender 0 would otherwise match the first free one.
  if (sender == 0) return false;
  for (int32_t slot = 0; slot < kNumMissionSlots; ++slot) {
    if (game.NetSlots.PlayerId[slot] == sender) return true;
  }
  return false;
}

// The -1 for an unreadable block fails SenderHoldsSlot's range test, so such a block speaks for no
// slot.
int32_t SlotSpokenFor(NetMsgKind kind, const uint8_t* block) {
  const auto size = static_cast<size_t>(NetMsgSize(kind));
  switch (kind) {
    case NETMSG_PLANESTATE:
      if (std::optional<NetPlaneState> state = NetPlaneState::Read(block, size)) return state->Slot;
      break;
    case NETMSG_GUNFIRE:
      if (std::optional<NetGunFire> round = NetGunFire::Read(block, size)) return round->Shooter;
      break;
    case NETMSG_BAILOUT:
      if (std::optional<NetSlotNotice> bailOut = NetSlotNotice::Read(block, size, kind)) return bailOut->Slot;
      break;
    default: break;
  }
  return kNoSlot;
}

bool SenderHoldsSlot(const CGame& game, int32_t sender, int32_t slot) {
  return sender != 0 && slot >= 0 && slot < kNumMissionSlots && game.NetSlots.PlayerId[slot] == sender;
}

void NoteNewcomer(CGame& game, int32_t player) {
  NetNewcomerTable& table = game.NetNewcomers;
  if (player == 0 || IsNewcomer(game, player)) return;
  // Once the table is full the oldest newcomer is overwritten; a player still kept takes no second
  // entry.
  table.PlayerId[table.Count % table.PlayerId.size()] = player;
  ++table.Count;
}

bool IsNewcomer(const CGame& game, int32_t player) {
  const NetNewcomerTable& table = game.NetNewcomers;
  // Count goes on rising after the ring wraps, so it is capped before it bounds the search.
  const size_t kept = std::min(table.Count, table.PlayerId.size());
  return player != 0 && std::find(table.PlayerId.begin(), table.PlayerId.begin() + kept, player) != table.PlayerId.begin() + kept;
}
