#include "net/session_process/net_checks.h"

#include <cmath>
#include <cstring>

#include "core/game.h"
#include "core/world_limits.h"
#include "net/messages/net_message.h"
#include "net/session_process/net_session_obj.h"
#include "platform/byte_order.h"

namespace {

constexpr int32_t kSlots = 16;
constexpr int32_t kPlayerInfoSize = 60;

int32_t HostOf(CGame& game) {
  if (game.Session.bHost) return game.Session.OwnPlayerId;
  return game.Session.pDirectPlay ? game.Session.pDirectPlay->HostPlayerId() : 0;
}

void FreePlace(CGame& game, int32_t place) {
  game.NetSlots.PlayerId[place] = 0;
  game.NetSlots.bUsed[place] = 0;
  std::memset(game.PlayerNameAt(place), 0, sizeof game.PlayerNames[0]);
}

Vec3 ToVec3(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

}  // namespace

bool IsNetClockValue(float value) { return std::isfinite(value) && value >= 0.0f && value <= kMaxNetClock; }

bool IsNetDelayValue(float value) { return std::isfinite(value) && std::fabs(value) <= kMaxNetDelay; }

bool IsPlausiblePlaneState(const NetPlaneState& s) {
  using namespace world_limits;
  return InWorld(s.X, s.Y, s.Z) && Within(ToVec3(s.BodyVelocity), kMaxAircraftSpeed) &&
         Within(ToVec3(s.BodyAcceleration), kMaxAcceleration) && IsAxis(ToVec3(s.AxisRow0)) &&
         IsAxis(ToVec3(s.AxisRow1)) && Within(ToVec3(s.AngularRates), kMaxRate) && IsDamage(s.Damage);
}

void TerminatePlayerName(uint8_t* block) {
  std::memset(block + kNetNameOffset + kNetNameLength, 0, kPlayerInfoSize - kNetNameOffset - kNetNameLength);
}

bool ClaimPlace(CGame& game, int32_t sender, int32_t place) {
  if (sender == 0 || place < 0 || place >= kNetPlaces) return false;
  if (place == 0 && sender != HostOf(game)) return false;
  const int32_t holder = game.NetSlots.PlayerId[place];
  if (holder != 0 && holder != sender) return false;
  if (!game.bLanGame) return true;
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
  if (sender == 0) return false;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (game.NetSlots.PlayerId[slot] == sender) return true;
  }
  return false;
}

bool SenderHoldsSlot(const CGame& game, int32_t sender, const uint8_t* block) {
  const int32_t slot = platform::LoadLEInt32(block + kNetSlotFieldOffset);
  return sender != 0 && slot >= 0 && slot < kSlots && game.NetSlots.PlayerId[slot] == sender;
}
