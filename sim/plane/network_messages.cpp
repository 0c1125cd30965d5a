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
#include <optional>

#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/mission_events.h"
#include "core/mission_slots.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "core/world_limits.h"
#include "platform/debug_trace.h"
#include "sim/aircraft_types.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/gun_fire_packet.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_state_packet.h"
#include "sim/plane/remote_rounds.h"
#include "sim/plane/state_gaps.h"

namespace {

constexpr int32_t kNumModemSlots = 8;
constexpr float kParkedHeight = -20000.0f;
constexpr float kStaleAcceptDelay = 20.0f;  // s after spawning before a stale state is taken
constexpr float kClockTraceLimit = 1.0f;
constexpr float kMaxPlayerId = 16777215.0f;  // player ids are 1..2^24-1

// A block the session posted, which has its kind's size, and its sender.
struct Received {
  const uint8_t* block;
  int32_t sender;
  size_t Size(NetMsgKind kind) const { return size_t(NetMsgSize(kind)); }
  template <typename Message>
  std::optional<Message> As() const {
    return Message::Read(block, Size(Message::kKind));
  }
  std::optional<NetSlotNotice> Notice(NetMsgKind kind) const { return NetSlotNotice::Read(block, Size(kind), kind); }
};

bool HoldsSlot(const CGame& game, int32_t player, int32_t slot) {
  return player != 0 && slot >= 0 && slot < kNumMissionSlots && game.NetSlots.PlayerId[size_t(slot)] == player;
}

bool HoldsAnySlot(const CGame& game, int32_t player) {
  for (int32_t slot = 0; slot < kNumMissionSlots; ++slot) {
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
  if (!block || NetMsgSize(NetKindOfId(m.MsgId)) < 0) return false;
  const NetMsgHeader header = NetMsgHeader::Read(block);
  if (header.Kind != NetKindOfId(m.MsgId) || header.From != SenderOf(m)) return false;
  return header.From != 0 && header.From != game.Session.OwnPlayerId && HoldsAnySlot(game, header.From);
}

// The session's own notice that this machine has taken over as host.
bool IsLocalNotice(const ProcessMsg& m) { return !m.pData && m.Value1 == 0 && m.Value2 == 0; }

// Shows a left-battle or new-host box once per kind, sender and flight.
void ReportOnce(CPlaneObject& plane, NetMsgKind kind, int32_t sender, const char* text) {
  const int64_t key = int64_t(NetKindId(kind)) << 32 | uint32_t(sender);
  for (int64_t shown : plane.ShownBoxes) {
    if (shown == key) return;
  }
  plane.ShownBoxes.push_back(key);
  ReportError("%s", text);
}

void ReadPlayerInfo(CPlaneObject& plane, const Received& r) {
  const std::optional<NetPlayerInfo> info = r.As<NetPlayerInfo>();
  if (!info || !HoldsSlot(*plane.pGame, r.sender, info->SlotOffset)) return;
  CPlaneObject* parked = SlotPlane(plane, info->SlotOffset);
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
  const std::optional<NetPlaneState> state = ::ReadPlaneState(r.block, r.Size(NETMSG_PLANESTATE));
  if (!state || !HoldsSlot(*plane.pGame, r.sender, state->Slot)) return;
  if (!IsTypeCodeNumber(state->AircraftType)) return;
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
  target->nAircraftType = TypeCodeOfNumber(state->AircraftType);
  target->bRemoved = 0;
  TraceClock(*plane.pGame, state->Slot, state->Stamp);
}

// A round fired on another machine by its holder's living aircraft, flying
// here from where it was fired; the debug trace names its shooter, the network clock, its start and the
// network clock at which it was fired there.
void ReadGunFire(CPlaneObject& plane, const Received& r) {
  const std::optional<NetGunFire> fire = ReadGunFirePacket(r.block, r.Size(NETMSG_GUNFIRE), r.sender);
  if (!fire || !HoldsSlot(*plane.pGame, r.sender, fire->Shooter)) return;
  const CPlaneObject* shooter = SlotPlane(plane, fire->Shooter);
  if (!shooter || shooter->bLocal || !IsRoundOfShooter(*shooter, *fire, plane.pGame->NetClock.Clock, plane.pGame->NetClock.Uncertainty)) {
    char line[112];
    std::snprintf(line, sizeof line, "GUN - dropped a round of slot %d from %X its shooter could not have fired\n",
                  fire->Shooter, static_cast<unsigned>(r.sender));
    platform::OutputDebugTrace(line);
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
  const std::optional<NetStaleState> stale = r.As<NetStaleState>();
  if (!stale || !world_limits::IsDamage(stale->Damage) || stale->Slot != plane.nPlaneId || plane.bLocal ||
      plane.bHuman) {
    return;
  }
  if (!HoldsSlot(*plane.pGame, r.sender, stale->Slot)) return;
  if (plane.pExecuteList->FrameTime - plane.fSpawnTime <= kStaleAcceptDelay) return;
  plane.fDamage = stale->Damage;
  char line[64];
  std::snprintf(line, sizeof line, "DMG - slot %d damage %.0f from %X\n", stale->Slot, double(stale->Damage), r.sender);
  platform::OutputDebugTrace(line);
}

void ReadBailOut(CPlaneObject& plane, const Received& r) {
  const std::optional<NetSlotNotice> bailOut = r.Notice(NETMSG_BAILOUT);
  if (!bailOut || !HoldsSlot(*plane.pGame, r.sender, bailOut->Slot)) return;
  CPlaneObject* crew = SlotPlane(plane, bailOut->Slot);
  if (!crew) return;
  crew->BailOutsLeft = CrewCountOf(*crew);
  crew->fBailOutTimer = plane.fBailOutInterval;
}

void EndNetworkFlight(CPlaneObject& plane, NetMsgKind kind, int32_t sender, const char* text) {
  if (plane.bHuman) ReportOnce(plane, kind, sender, text);
  PostEvent(plane, kEventFlightOver);
}

// A kill credited to this machine's aircraft; the debug trace names the
// sender and the kills now counted.
void ReadKill(CPlaneObject& plane, const Received& r) {
  const std::optional<NetSlotNotice> kill = r.Notice(NETMSG_KILL);
  if (!kill || kill->Slot != plane.nPlaneId) return;
  int32_t& kills = plane.pGame->NetValues[2];
  if (kills < world_limits::kMaxKills) ++kills;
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
  if (plane.bHuman) QueueMessage(plane, kMsgNetworkNotice);
}

bool IsModemGame(const CGame& game) { return game.IsNetworkGame() && !game.bLanGame; }

// The session's own record of a player who has left (sender 0 on the bus,
// the departed player in the block).
std::optional<NetPlayerInfo> DropRecord(const ProcessMsg& m) {
  if (NetKindOfId(m.MsgId) != NETMSG_PLAYERINFO || !m.pData || m.Value1 != 0 || m.Value2 != 0) return std::nullopt;
  std::optional<NetPlayerInfo> record =
      NetPlayerInfo::Read(static_cast<const uint8_t*>(m.pData), size_t(NetMsgSize(NETMSG_PLAYERINFO)));
  if (!record || record->SlotOffset != kDroppedPlayerSlotOffset) return std::nullopt;
  return record;
}

// In a local-network flight the others fly on when a player leaves (back to
// the lobby, or his program gone): the cockpit tells who, once per player
// and flight.
void TellPlayerLeft(CPlaneObject& plane, int32_t player, const char* name) {
  const int64_t key = int64_t(NetKindId(NETMSG_LEFTBATTLE)) << 32 | uint32_t(player);
  for (int64_t shown : plane.ShownBoxes) {
    if (shown == key) return;
  }
  plane.ShownBoxes.push_back(key);
  char text[64];
  std::snprintf(text, sizeof text, "%.20s has left the battle", name && name[0] ? name : "A player");
  plane.QueueOverlayMsg(text);
}

void TellDroppedPlayer(CPlaneObject& plane, const NetPlayerInfo& record) {
  char name[sizeof record.Name + 1] = {};
  std::memcpy(name, record.Name.data(), sizeof record.Name);
  TellPlayerLeft(plane, record.Header.From, name);
}

// A player who has left the battle flies no more: his aircraft leave this
// world at once, not when their silence runs out, so that no readout shows
// them as contacts. His aircraft are the other machines' aircraft in his
// slots, or in slots no player holds any more (the host frees a departed
// player's slots); in a modem game, every other machine's aircraft, his
// being the only other machine. A state he sends later brings them back.
void ParkAircraftOfPlayer(CPlaneObject& human, int32_t player) {
  const CGame& game = *human.pGame;
  for (int32_t slot = 0; slot < kNumMissionSlots; ++slot) {
    CPlaneObject* other = SlotPlane(human, slot);
    if (!other || other == &human || other->bLocal) continue;
    const int32_t holder = game.NetSlots.PlayerId[size_t(slot)];
    if (!game.bLanGame || holder == player || holder == 0) ParkRemote(*other);
  }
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
    if (!plane.bHuman) return;
    TellPlayerLeft(plane, r.sender, NameOfPlayer(*plane.pGame, r.sender));
    ParkAircraftOfPlayer(plane, r.sender);
    return;
  }
  EndNetworkFlight(plane, NETMSG_LEFTBATTLE, r.sender, "303 - Opponent has left battle");
}

}  // namespace

void ReadNetworkMessage(CPlaneObject& plane, const ProcessMsg& m) {
  const CGame& game = *plane.pGame;
  const NetMsgKind kind = NetKindOfId(m.MsgId);
  if (const std::optional<NetPlayerInfo> record = DropRecord(m)) {
    if (!plane.bHuman) return;
    if (game.bLanGame) TellDroppedPlayer(plane, *record);
    ParkAircraftOfPlayer(plane, record->Header.From);
    return;
  }
  if (kind == NETMSG_PLAYERDROPPED && IsLocalNotice(m)) {
    if (plane.bHuman) ParkAircraftOfPlayer(plane, 0);
    return;
  }
  if (kind == NETMSG_NEWHOST && IsLocalNotice(m)) {
    EndNetworkFlight(plane, kind, 0, "302 - Host has left session");
    return;
  }
  if (!FromPlayer(game, m)) return;
  const Received r{static_cast<const uint8_t*>(m.pData), SenderOf(m)};
  switch (kind) {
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
    case NETMSG_NEWHOST: EndNetworkFlight(plane, kind, r.sender, "302 - Host has left session"); break;
    default: break;
  }
}
