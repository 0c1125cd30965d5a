// Network messages (class 0x40000) as the planes read them. The session
// process posts a block only when its size is its kind's; here a message
// counts only when its header names its kind and the player the session says
// sent it, and that player holds a slot of the game (the slot it speaks for,
// where the kind carries one); numbers that index a table must lie within it
// and the others within what the world allows. A plane's damage is taken
// only from the machine that flies it, and a round only when the shooter's
// living aircraft could have fired it. Anything else changes nothing.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/mission_events.h"
#include "core/net_buffer.h"
#include "core/post_office.h"
#include "core/error_report.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "core/world_limits.h"
#include "platform/byte_order.h"
#include "platform/debug_trace.h"
#include "sim/aircraft_types.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/control_input.h"
#include "sim/plane/gun_fire_packet.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_state_packet.h"
#include "sim/plane/remote_rounds.h"
#include "sim/plane/state_gaps.h"

namespace {

constexpr int32_t kNumSlots = 16;
constexpr int32_t kNumModemSlots = 8;
constexpr int32_t kSlotOffset = 12;              // kinds 2, 3, 11, 13
constexpr int32_t kPlayerInfoSlotOffset = 16;    // kind 0
constexpr int32_t kPlayerInfoNameOffset = 40;    // kind 0, 20 characters
constexpr int32_t kStaleDamageOffset = 12, kStaleSlotOffset = 16;
constexpr float kParkedHeight = -20000.0f;
constexpr float kStaleAcceptDelay = 20.0f;  // s after spawning before a stale state is taken
constexpr float kClockTraceLimit = 1.0f;
constexpr int32_t kResetMessage = 11;
constexpr float kMaxPlayerId = 16777215.0f;  // player ids are 1..2^24-1

struct Received {
  const uint8_t* block;
  int32_t sender;
  int32_t Int(int32_t at) const { return platform::LoadLEInt32(block + at); }
  float Float(int32_t at) const { return platform::LoadLEFloat(block + at); }
  double Double(int32_t at) const { return platform::LoadLEDouble(block + at); }
};

bool HoldsSlot(const CGame& game, int32_t player, int32_t slot) {
  return player != 0 && slot >= 0 && slot < kNumSlots && game.NetSlots.PlayerId[size_t(slot)] == player;
}

bool HoldsAnySlot(const CGame& game, int32_t player) {
  for (int32_t slot = 0; slot < kNumSlots; ++slot) {
    if (HoldsSlot(game, player, slot)) return true;
  }
  return false;
}

// The sending player of a posted message (its id travels as a float); 0
// for a value that is no player id.
int32_t SenderOf(const ProcessMsg& m) {
  const float sender = ValueToFloat(m.Value2);
  return sender >= 1 && sender <= kMaxPlayerId && sender == std::floor(sender) ? int32_t(sender) : 0;
}

// A message of a kind that crosses the network whose header agrees with the
// bus, from another player of the game.
bool FromPlayer(const CGame& game, const ProcessMsg& m) {
  const auto* block = static_cast<const uint8_t*>(m.pData);
  if (!block || NetMsgSize(m.MsgId) < 0) return false;
  const int32_t kind = platform::LoadLEInt32(block + kNetMsgKindOffset);
  const int32_t sender = platform::LoadLEInt32(block + kNetMsgSenderOffset);
  if (kind != m.MsgId || sender != SenderOf(m)) return false;
  return sender != 0 && sender != game.Session.OwnPlayerId && HoldsAnySlot(game, sender);
}

// The session's own notice that this machine has taken over as host.
bool IsLocalNotice(const ProcessMsg& m) { return !m.pData && m.Value1 == 0 && m.Value2 == 0; }

// Shows a left-battle or new-host box once per kind, sender and flight.
void ReportOnce(CPlaneObject& plane, int32_t kind, int32_t sender, const char* text) {
  const int64_t key = int64_t(kind) << 32 | uint32_t(sender);
  for (int64_t shown : plane.ShownBoxes) {
    if (shown == key) return;
  }
  plane.ShownBoxes.push_back(key);
  ReportError("%s", text);
}

void ReadPlayerInfo(CPlaneObject& plane, const Received& r) {
  const int32_t slot = r.Int(kPlayerInfoSlotOffset);
  if (!HoldsSlot(*plane.pGame, r.sender, slot)) return;
  CPlaneObject* parked = SlotPlane(plane, slot);
  if (!parked || !(parked->vPosition.z > 0)) return;
  parked->fDamage = 0;
  MoveTo(*parked, parked->vPositionD[0], parked->vPositionD[1], kParkedHeight);
}

void TraceClock(const CGame& game, int32_t slot, float stamp) {
  const float e = stamp - game.NetClock.Clock;
  if (e <= kClockTraceLimit && e >= -kClockTraceLimit) return;
  char line[128];
  std::snprintf(line, sizeof line, "I%d D%f A%f S%f\n", slot, double(e), double(game.NetClock.SmoothedDelay),
                double(game.NetClock.Rate));
  platform::OutputDebugTrace(line);
}

void ApplyPlaneState(CPlaneObject& plane, const Received& r) {
  const std::optional<PlaneStatePacket> state = ::ReadPlaneState(r.block, kPlaneStateSize);
  if (!state || !HoldsSlot(*plane.pGame, r.sender, state->Slot)) return;
  if (state->AircraftType < 0 || state->AircraftType >= kNumTypeCodes) return;
  CPlaneObject* target = SlotPlane(plane, state->Slot);
  if (!target || target->bLocal) return;
  target->NetLastPosX = state->X;
  target->NetLastPosY = state->Y;
  target->NetLastPosZ = state->Z;
  target->NetBodyVelocity = state->BodyVelocity;
  target->NetBodyAccel = state->BodyAccel;
  target->NetXAxis = state->XAxis;
  target->NetYAxis = state->YAxis;
  target->NetRates = state->Rates;
  TraceSilence(state->Slot, target->NetStateTime, state->Stamp);
  target->fDamage = state->Damage;
  target->NetStateTime = target->NetExtrapolatedTo = state->Stamp;
  target->nAircraftType = state->AircraftType;
  target->bRemoved = 0;
  TraceClock(*plane.pGame, state->Slot, state->Stamp);
}

// A round fired on another machine by its holder's living aircraft, flying
// here from where it was fired; the debug trace names its shooter, the network clock, its start and the
// network clock at which it was fired there.
void ReadGunFire(CPlaneObject& plane, const Received& r) {
  const std::optional<GunFirePacket> fire = ReadGunFirePacket(r.block, kGunFireSize, r.sender);
  if (!fire || !HoldsSlot(*plane.pGame, r.sender, fire->Shooter)) return;
  const CPlaneObject* shooter = SlotPlane(plane, fire->Shooter);
  if (!shooter || shooter->bLocal || !IsRoundOfShooter(*shooter, *fire, plane.pGame->NetClock.Clock)) {
    platform::OutputDebugTrace("GUN - dropped a round its shooter could not have fired\n");
    return;
  }
  auto* round = new COrdnanceObj(plane.pGame, plane.pExecuteList, plane.pPostOffice, plane.pGameHandle, plane.pWorld,
                                 fire->GunType);
  round->vPosition = {float(fire->X), float(fire->Y), fire->Z};
  round->vFlightVel = fire->Velocity;
  Vec3 forward;
  round->PointAlong(Vec3Normalize(forward, fire->Velocity));
  round->Owner = fire->Shooter;
  char line[128];
  std::snprintf(line, sizeof line, "GUN - %d %.3f %.1f %.1f %.1f %.3f\n", fire->Shooter,
                double(plane.pGame->NetClock.Clock), fire->X, fire->Y, double(fire->Z), double(fire->Clock));
  platform::OutputDebugTrace(line);
}

// The damage of a plane as the machine that flies it reports it: taken for
// a plane not flown here, once it has been in the flight for 20 s. No other
// machine speaks for a plane's damage. The debug trace names the slot, the
// damage taken and its sender.
void ReadStaleState(CPlaneObject& plane, const Received& r) {
  const float damage = r.Float(kStaleDamageOffset);
  const int32_t slot = r.Int(kStaleSlotOffset);
  if (!world_limits::IsDamage(damage) || slot != plane.nPlaneId || plane.bLocal || plane.bHuman) return;
  if (!HoldsSlot(*plane.pGame, r.sender, slot)) return;
  if (plane.pExecuteList->FrameTime - plane.fSpawnTime <= kStaleAcceptDelay) return;
  plane.fDamage = damage;
  char line[64];
  std::snprintf(line, sizeof line, "DMG - slot %d damage %.0f from %X\n", slot, double(damage), r.sender);
  platform::OutputDebugTrace(line);
}

void ReadBailOut(CPlaneObject& plane, const Received& r) {
  const int32_t slot = r.Int(kSlotOffset);
  if (!HoldsSlot(*plane.pGame, r.sender, slot)) return;
  CPlaneObject* crew = SlotPlane(plane, slot);
  if (!crew) return;
  crew->BailOutsLeft = CrewOf(*crew);
  crew->fBailOutTimer = plane.fBailOutInterval;
}

void EndNetworkFlight(CPlaneObject& plane, int32_t kind, int32_t sender, const char* text) {
  if (plane.bHuman) ReportOnce(plane, kind, sender, text);
  PostEvent(plane, kEventFlightOver);
}

// A kill credited to this machine's aircraft; the debug trace names the
// sender and the kills now counted.
void ReadKill(CPlaneObject& plane, const Received& r) {
  if (r.Int(kSlotOffset) != plane.nPlaneId) return;
  ++plane.pGame->NetValues[2];
  char line[64];
  std::snprintf(line, sizeof line, "KIL - from %X kills %d\n", r.sender, plane.pGame->NetValues[2]);
  platform::OutputDebugTrace(line);
}

void ResetPlanes(CPlaneObject& plane) {
  if (plane.bHuman) {
    const double t = plane.pExecuteList->FrameTime;
    for (int32_t slot = 0; slot < kNumModemSlots; ++slot) {
      if (CPlaneObject* other = SlotPlane(plane, slot)) ResetToStart(*other, t);
    }
  }
  PostSound(plane, kModemResetSound);
  PostSound(plane, kResetSound);
  if (plane.bHuman) QueueMessage(plane, kResetMessage);
}

bool IsModemGame(const CGame& game) { return game.IsNetworkGame() && !game.bLanGame; }

// The session's own record of a player who has left (sender 0 on the bus,
// the departed player in the block).
bool IsDropRecord(const ProcessMsg& m) {
  return m.MsgId == NETMSG_PLAYERINFO && m.pData && m.Value1 == 0 && m.Value2 == 0 &&
         platform::LoadLEInt32(static_cast<const uint8_t*>(m.pData) + kPlayerInfoSlotOffset) == kDroppedPlayerSlotOffset;
}

// In a local-network flight the others fly on when a player leaves (back to
// the lobby, or his program gone): the cockpit tells who, once per player
// and flight.
void TellPlayerLeft(CPlaneObject& plane, int32_t player, const char* name) {
  const int64_t key = int64_t(NETMSG_LEFTBATTLE) << 32 | uint32_t(player);
  for (int64_t shown : plane.ShownBoxes) {
    if (shown == key) return;
  }
  plane.ShownBoxes.push_back(key);
  char text[64];
  std::snprintf(text, sizeof text, "%.20s has left the battle", name && name[0] ? name : "A player");
  plane.QueueOverlayMsg(text);
}

void TellDroppedPlayer(CPlaneObject& plane, const ProcessMsg& m) {
  const auto* block = static_cast<const uint8_t*>(m.pData);
  char name[21] = {};
  std::memcpy(name, block + kPlayerInfoNameOffset, 20);
  TellPlayerLeft(plane, platform::LoadLEInt32(block + kNetMsgSenderOffset), name);
}

// The name of the player at the first of his slots 0..7, or null.
const char* NameOfPlayer(CGame& game, int32_t player) {
  for (int32_t slot = 0; slot < kNumModemSlots; ++slot) {
    if (game.NetSlots.PlayerId[size_t(slot)] == player) return game.PlayerNameAt(slot);
  }
  return nullptr;
}

void ReadLeftBattle(CPlaneObject& plane, const Received& r) {
  if (plane.pGame->bLanGame) {
    if (plane.bHuman) TellPlayerLeft(plane, r.sender, NameOfPlayer(*plane.pGame, r.sender));
    return;
  }
  EndNetworkFlight(plane, NETMSG_LEFTBATTLE, r.sender, "303 - Opponent has left battle");
}

}  // namespace

void ReadNetworkMessage(CPlaneObject& plane, const ProcessMsg& m) {
  const CGame& game = *plane.pGame;
  if (IsDropRecord(m)) {
    if (game.bLanGame && plane.bHuman) TellDroppedPlayer(plane, m);
    return;
  }
  if (m.MsgId == NETMSG_NEWHOST && IsLocalNotice(m)) {
    EndNetworkFlight(plane, m.MsgId, 0, "302 - Host has left session");
    return;
  }
  if (!FromPlayer(game, m)) return;
  const Received r{static_cast<const uint8_t*>(m.pData), SenderOf(m)};
  switch (m.MsgId) {
    case NETMSG_PLAYERINFO: ReadPlayerInfo(plane, r); break;
    case NETMSG_PLANESTATE:
      if (plane.bHuman) ApplyPlaneState(plane, r);
      break;
    case NETMSG_GUNFIRE:
      if (plane.bHuman) ReadGunFire(plane, r);
      break;
    case NETMSG_STALESTATE: ReadStaleState(plane, r); break;
    case NETMSG_BAILOUT:
      if (plane.bHuman) ReadBailOut(plane, r);
      break;
    case NETMSG_LEFTBATTLE: ReadLeftBattle(plane, r); break;
    case NETMSG_KILL:
      if (plane.bHuman) ReadKill(plane, r);
      break;
    case NETMSG_RESETPLANES:
      if (IsModemGame(game)) ResetPlanes(plane);
      break;
    case NETMSG_NEWHOST: EndNetworkFlight(plane, m.MsgId, r.sender, "302 - Host has left session"); break;
    default: break;
  }
}
