#include "net/session_process/net_session_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/mission_slots.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "core/world_limits.h"
#include "net/direct_play.h"
#include "net/receive/net_in_queue.h"
#include "net/session_process/net_checks.h"
#include "platform/clock.h"
#include "platform/debug_trace.h"
#include "render/world/world.h"
#include "render/world/world_object.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_state_packet.h"

namespace {

// Whether the session's clock and slot handshake answers the kind itself
// (HandleSyncMessage). Every kind says, so a new kind stops the build
// (-Wswitch) until it is placed; a number that names no kind is none.
bool IsSyncKind(NetMsgKind kind) {
  switch (kind) {
    case NETMSG_PING:
    case NETMSG_PINGREPLY:
    case NETMSG_CLOCKREQUEST:
    case NETMSG_CLOCKREPLY:
    case NETMSG_ASSIGNSLOT:
    case NETMSG_INFOREQUEST:
      return true;
    case NETMSG_PLAYERINFO:
    case NETMSG_GAMESETTINGS:
    case NETMSG_PLANESTATE:
    case NETMSG_GUNFIRE:
    case NETMSG_STALESTATE:
    case NETMSG_BAILOUT:
    case NETMSG_LEFTBATTLE:
    case NETMSG_KILL:
    case NETMSG_RESETPLANES:
    case NETMSG_NEWHOST:
    case NETMSG_PLAYERDROPPED:
    case NETMSG_ERRORTEXT:
      return false;
  }
  return false;
}

constexpr int32_t kNetworkClass = static_cast<int32_t>(NETWORK_MESSAGE_CLASS);
constexpr float kClockJump = 1.0f;

}  // namespace

CNetSessionObj::CNetSessionObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                               CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, NET_SESSION_PROCESS_ID, 0, NETWORK_MESSAGE_CLASS),
      pExecList(executeList) {}

int CNetSessionObj::Execute() {
  bStampSeen.fill(0);
  ProcessLocalMessages();
  Now = pExecList ? static_cast<float>(pExecList->FrameTime) : 0.0f;
  if (!pGame->bFlightBuilt) {
    RenumberHostSlots();
    if (Now - LastInfoRequestTime > kInfoRequestPeriod && pGame->bNetActive()) {
      LastInfoRequestTime = Now;
      SendInfoRequest();
    }
  }
  for (int i = 0; i < NumPending; ++i) PendingBuffers[i].reset();
  NumPending = 0;
  const float dt = Now - LastFrameTime;
  bStalledFrame = dt > kStalledFrame;
  LastFrameTime = Now;
  pGame->PrevNetClock = pGame->NetClock.Clock;
  pGame->NetClock.Clock += dt * pGame->NetClock.Rate;
  pGame->bNetActive() = 0;
  FollowSession();
  if (!pGame->Session.pDirectPlay) return 1;
  pGame->bNetActive() = 1;
  DrainNetInQueue(pGame, [this](NetReceived received) { HandleReceived(std::move(received)); });
  PostHeldNewHost();
  PingHost();
  TraceClock();
  return 1;
}

// What the process keeps of a session starts over without one; in a
// local-network game it notes who holds each place and follows this
// machine's own aircraft; the clock's uncertainty follows its last
// measurement.
void CNetSessionObj::FollowSession() {
  if (!pGame->Session.pDirectPlay) {
    Tracks = SlotTracks{};
    Lives = AircraftLives{};
    HostClock.Reset();
    HostClockOf = 0;
    LastOwnRound = 0;
    pGame->NetClock.Uncertainty = 0.0f;
    return;
  }
  if (pGame->Session.bHost) pGame->NetClock.Uncertainty = 0.0f;
  else if (std::optional<float> bound = HostClock.Uncertainty(Now)) pGame->NetClock.Uncertainty = *bound;
  if (!pGame->bLanGame) return;
  Tracks.WatchPlaces(*pGame, Now);
  if (pGame->bFlightBuilt) FollowOwnAircraft();
}

// Every half second, where the own aircraft is and when its guns last
// fired.
void CNetSessionObj::FollowOwnAircraft() {
  if (Now - LastOwnPoint < kOwnPointPeriod && Now >= LastOwnPoint) return;
  LastOwnPoint = Now;
  const CPlaneObject* own = HumanPlane(pGame);
  if (!own) return;
  NoteOwnRounds(*own);
  const Vec3& at = own->vPosition;
  Tracks.NoteOwn(pGame->OwnSlotOffset(), {double(at.x), double(at.y), double(at.z)}, pGame->NetClock.Clock);
}

void CNetSessionObj::NoteOwnRounds(const CPlaneObject& own) {
  const float lastRound = std::max(own.fLastFireTime, own.fLastCannonTime);
  if (!(lastRound > LastOwnRound)) return;
  LastOwnRound = lastRound;
  Tracks.NoteRound(pGame->OwnSlotOffset(), lastRound);
}

// A machine that is not the host measures the host's clock once a period.
void CNetSessionObj::PingHost() {
  const int32_t host = HostId();
  if (pGame->Session.bHost || host == 0 || host == pGame->Session.OwnPlayerId) return;
  if (host != HostClockOf) {
    HostClock.Reset();
    HostClockOf = host;
  }
  if (Now - LastPingTime < kPingPeriod && Now >= LastPingTime) return;
  LastPingTime = Now;
  NetPing ping;
  ping.Header.To = host;
  ping.Clock = pGame->NetClock.Clock;
  uint8_t* block = AllocNetBuffer(NetMsgSize(NETMSG_PING));
  if (!block) return;
  ping.Write(block);
  HostClock.Sent(ping.Clock, Now);
  NetSend(kNetworkClass, NETMSG_PING, NetMsgSize(NETMSG_PING), host, block, pGame);
}

// The network clock against the machine's monotonic clock, every few
// seconds, so that the clocks of several runs can be compared, and how far
// it may be from the host's (ms).
void CNetSessionObj::TraceClock() {
  if (Now - LastClockTrace < kClockTracePeriod && Now >= LastClockTrace) return;
  LastClockTrace = Now;
  char line[80];
  std::snprintf(line, sizeof line, "CLK - %llu %d %d\n", static_cast<unsigned long long>(platform::MonotonicMs()),
                static_cast<int>(pGame->NetClock.Clock * 1000.0f),
                static_cast<int>(pGame->NetClock.Uncertainty * 1000.0f));
  platform::OutputDebugTrace(line);
}

// A machine that became host while holding a later slot moves its slots down
// to slot 0 and tells everyone.
void CNetSessionObj::RenumberHostSlots() {
  const int32_t offset = pGame->OwnSlotOffset();
  if (!pGame->Session.bHost || offset <= 0 || offset >= kNumMissionSlots) return;
  const int32_t own = pGame->Session.OwnPlayerId;
  for (int32_t slot = offset; slot < kNumMissionSlots; ++slot) {
    if (pGame->NetSlots.PlayerId[slot] != own) continue;
    pGame->NetSlots.bUsed[slot] = 0;
    pGame->NetSlots.PlayerId[slot] = 0;
    pGame->NetSlots.bUsed[slot - offset] = 1;
    pGame->NetSlots.PlayerId[slot - offset] = own;
  }
  pGame->OwnSlotOffset() = 0;
  SendInfoRequest();
  SendClockRequest(0, 0.1f);
}

int CNetSessionObj::ProcessLocalMessages() {
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    if (msg.MsgClass != kNetworkClass) continue;
    const NetMsgKind kind = NetKindOfId(msg.MsgId);
    if (kind == NETMSG_PLAYERDROPPED) {
      ReportError("301 - Your opponent has dropped the connection");
    } else if (kind == NETMSG_ERRORTEXT && msg.pData) {
      char text[kErrorTextSize + 1] = {};
      std::memcpy(text, msg.pData, kErrorTextSize);
      ReportError("%s", text);
      if (pGame->bIsProgrammer) ReportDPError(msg.Value1);
    }
  }
  return 1;
}

int32_t CNetSessionObj::HostId() const {
  if (pGame->Session.bHost) return pGame->Session.OwnPlayerId;
  return pGame->Session.pDirectPlay ? pGame->Session.pDirectPlay->HostPlayerId() : 0;
}

bool CNetSessionObj::FromHost(int32_t fromId) const { return fromId != 0 && fromId == HostId(); }

void CNetSessionObj::HandleReceived(NetReceived received) {
  uint8_t* block = received.Buffer.get();
  if (!block || received.Size < kNetMsgHeaderSize) return;
  if (pGame->bLanGame) Tracks.WatchPlaces(*pGame, Now);
  const NetMsgKind kind = NetMsgHeader::Read(block).Kind;
  if (IsSyncKind(kind)) {
    HandleSyncMessage(kind, received.ToId, static_cast<float>(received.FromId), received.Buffer.release(),
                      received.Size, pGame);
    return;
  }
  if (received.Size != NetMsgSize(kind)) return;
  if (kind == NETMSG_PLANESTATE) {
    if (!TakePlaneState(received.FromId, block)) return;
  } else if (kind == NETMSG_PLAYERINFO) {
    LastInfoRequestTime = Now;
    if (!TakePlayerInfo(received.FromId, block)) return;
  } else if (kind == NETMSG_NEWHOST && !FromHost(received.FromId)) {
    HoldNewHost(std::move(received));
    return;
  } else if (kind == NETMSG_KILL && !TakeKill(received.FromId, block)) {
    return;
  }
  if (!MayPost(kind, received.FromId, block)) return;
  if (kind == NETMSG_GUNFIRE && pGame->bLanGame) Tracks.NoteRound(SlotSpokenFor(kind, block), Now);
  PostBlock(kind, received.ToId, received.FromId, received.Buffer.release());
}

// The member next in line may say it hosts before this machine has lost the
// old host itself; its word waits until the session names it host here too.
void CNetSessionObj::HoldNewHost(NetReceived received) {
  HeldNewHostMessage = std::move(received);
  HeldNewHostSince = Now;
}

void CNetSessionObj::PostHeldNewHost() {
  if (!HeldNewHostMessage) return;
  if (FromHost(HeldNewHostMessage->FromId)) {
    PostBlock(NETMSG_NEWHOST, HeldNewHostMessage->ToId, HeldNewHostMessage->FromId,
              HeldNewHostMessage->Buffer.release());
    HeldNewHostMessage.reset();
  } else if (Now - HeldNewHostSince > kNewHostWait || Now < HeldNewHostSince) {
    HeldNewHostMessage.reset();
  }
}

// A plane state is looked at only once its sender is known to speak for the
// slot (in a local-network game, the slot's holder; on the host a sender
// that reports slot 0, which it does while it has no slot, is only sent the
// clock that gives it one). Then its
// numbers must be ones the world allows and its stamp no further ahead of
// this machine's clock than a delay can be; of the states of one slot read
// in a frame only newer ones count.
bool CNetSessionObj::TakePlaneState(int32_t fromId, const uint8_t* block) {
  auto state = NetPlaneState::Read(block, static_cast<size_t>(NetMsgSize(NETMSG_PLANESTATE)));
  if (!state || !IsNetClockValue(state->Stamp)) return false;
  if (pGame->bLanGame && !SenderHoldsSlot(*pGame, fromId, state->Slot)) {
    if (state->Slot == 0) AskForClock(fromId);
    return RefuseState(fromId, state->Slot, "not its holder");
  }
  if (!IsPlausiblePlaneState(*state)) return RefuseState(fromId, state->Slot, "beyond the world");
  if (!bStalledFrame) CorrectClock(fromId, state->Slot, state->Stamp);
  if (state->Stamp - pGame->NetClock.Clock > kMaxNetDelay) return RefuseState(fromId, state->Slot, "stamped ahead");
  if (state->Slot >= 1 && state->Slot < kNumMissionSlots) {
    if (bStampSeen[state->Slot] && !(state->Stamp > StateStamps[state->Slot])) {
      platform::OutputDebugTrace("X");
      return false;
    }
    bStampSeen[state->Slot] = 1;
    StateStamps[state->Slot] = state->Stamp;
  }
  return BelieveState(fromId, *state);
}

// In a local-network game a state is believed only when its aircraft could
// have flown there; a believed state may start a life.
bool CNetSessionObj::BelieveState(int32_t fromId, const NetPlaneState& state) {
  const NetClockState& clock = pGame->NetClock;
  bool start = false;
  if (pGame->bLanGame) {
    if (const char* why = Tracks.Refusal(state, Now, clock.Clock, clock.Uncertainty)) {
      return RefuseState(fromId, state.Slot, why);
    }
    start = Tracks.IsStart(state, clock.Clock, clock.Uncertainty);
    Tracks.Believe(state, Now, clock.Clock, clock.Uncertainty);
  }
  Lives.SawState(*pGame, fromId, state.Slot, state.Damage, start, Tracks, Now);
  return true;
}

// A kill message counts once per life of the sender's aircraft, its credit
// only where the credited aircraft could have earned it (the own aircraft's
// latest rounds counted); a refusal is traced.
bool CNetSessionObj::TakeKill(int32_t fromId, const uint8_t* block) {
  if (const CPlaneObject* own = pGame->bLanGame ? HumanPlane(pGame) : nullptr) NoteOwnRounds(*own);
  const std::optional<NetSlotNotice> kill =
      NetSlotNotice::Read(block, static_cast<size_t>(NetMsgSize(NETMSG_KILL)), NETMSG_KILL);
  const char* why = kill ? Lives.TakeDeath(*pGame, fromId, kill->Slot, Tracks, Now) : "not a kill message";
  if (!why) return true;
  char line[128];
  std::snprintf(line, sizeof line, "NET - refused a kill from %X crediting slot %d: %s\n", fromId,
                kill ? kill->Slot : -1, why);
  platform::OutputDebugTrace(line);
  return false;
}

// Traces a refused plane state; always false.
bool CNetSessionObj::RefuseState(int32_t fromId, int32_t slot, const char* why) {
  char line[96];
  std::snprintf(line, sizeof line, "NET - refused a plane state of slot %d from %X: %s\n", slot, fromId, why);
  platform::OutputDebugTrace(line);
  return false;
}

void CNetSessionObj::AskForClock(int32_t fromId) {
  if (pGame->Session.bHost && ClockAnswers.Allow(fromId, Now)) SendClockRequest(0, pGame->NetClock.SmoothedDelay);
}

// Every machine runs its clock slightly slower while states arrive late and
// faster while they arrive early; the host asks a player whose clock is more
// than a second off, or who has no slot yet, to take its clock again. A
// state more than a second off tells of a clock to mend (or of a state
// stamped before its sender stalled), not of the network's lag, so it leaves
// the smoothed delay alone: the host hands that delay to every player with
// its clock.
void CNetSessionObj::CorrectClock(int32_t fromId, int32_t slot, float stamp) {
  NetClockState& clock = pGame->NetClock;
  const float diff = clock.Clock - stamp;
  const bool clockOff = diff > kClockJump || diff < -kClockJump;
  if (clockOff || slot == 0) AskForClock(fromId);
  if (clockOff) return;
  clock.SmoothedDelay = 0.95f * clock.SmoothedDelay + 0.05f * diff;
  clock.Rate = std::clamp(1.0f + (0.1f - clock.SmoothedDelay) * 0.01f, 0.95f, 1.05f);
}

// The name table takes a player's name at its slot offset when that row is
// free or already the sender's; the sender's earlier rows are let go.
// A player information whose position lies outside the world is dropped.
bool CNetSessionObj::TakePlayerInfo(int32_t fromId, uint8_t* block) {
  auto info = NetPlayerInfo::Read(block, static_cast<size_t>(NetMsgSize(NETMSG_PLAYERINFO)));
  if (!info) return false;
  TerminatePlayerName(*info);
  info->Write(block);
  if (!world_limits::InWorld(info->Position[0], info->Position[1], info->Position[2])) return false;
  if (!world_limits::IsKillCount(info->Kills)) {
    char line[96];
    std::snprintf(line, sizeof line, "NET - refused the player information of %X: %d kills\n", fromId, info->Kills);
    platform::OutputDebugTrace(line);
    return false;
  }
  const int32_t offset = info->SlotOffset;
  if (offset < 0 || offset >= kNetPlaces) return true;
  if (!ClaimPlace(*pGame, fromId, offset)) return true;
  if (info->Name[0] != '\0') std::memcpy(pGame->PlayerNameAt(offset), info->Name.data(), kNetNameLength + 1);
  return true;
}

bool CNetSessionObj::MayPost(NetMsgKind kind, int32_t fromId, const uint8_t* block) const {
  switch (kind) {
    case NETMSG_GAMESETTINGS:
    case NETMSG_RESETPLANES: return !pGame->bLanGame;
    case NETMSG_LEFTBATTLE: return !pGame->bLanGame || SenderHoldsAnySlot(*pGame, fromId);
    case NETMSG_PLANESTATE:
    case NETMSG_GUNFIRE:
    case NETMSG_BAILOUT: return !pGame->bLanGame || SenderHoldsSlot(*pGame, fromId, SlotSpokenFor(kind, block));
    case NETMSG_PLAYERINFO:
    case NETMSG_PING:
    case NETMSG_PINGREPLY:
    case NETMSG_CLOCKREQUEST:
    case NETMSG_CLOCKREPLY:
    case NETMSG_ASSIGNSLOT:
    case NETMSG_INFOREQUEST:
    case NETMSG_STALESTATE:
    case NETMSG_KILL:
    case NETMSG_NEWHOST:
    case NETMSG_PLAYERDROPPED:
    case NETMSG_ERRORTEXT: return true;
  }
  return false;
}

void CNetSessionObj::PostBlock(NetMsgKind kind, int32_t toId, int32_t fromId, uint8_t* block) {
  std::shared_ptr<void> payload(block, [](void* data) { FreeNetBuffer(static_cast<uint8_t*>(data)); });
  if (NumPending < kMaxPending) PendingBuffers[NumPending++] = payload;
  Post(ProcessMsg{kNetworkClass, NetKindId(kind), toId, FloatToValue(static_cast<float>(fromId)), block, payload});
}

const CPlaneObject* HumanPlane(CGame* game) {
  auto* world = game ? dynamic_cast<CWorld*>(game->FindProcess(WORLD_PROCESS_ID)) : nullptr;
  if (!world) return nullptr;
  ObjectListNode* list = world->GetObjectsOfKind(kKindAircraft);
  const CWorldObject* human = nullptr;
  for (ObjectListNode* node = list; node && !human; node = node->pNext) {
    if (node->pObject && node->pObject->bHuman) human = node->pObject;
  }
  CWorld::FreeObjectList(&list);
  return dynamic_cast<const CPlaneObject*>(human);
}

std::array<float, 3> FindHumanPlanePosition(CGame* game) {
  const CPlaneObject* human = HumanPlane(game);
  if (!human) return {kNoPlanePosition[0], kNoPlanePosition[1], kNoPlanePosition[2]};
  return {human->vPosition.x, human->vPosition.y, human->vPosition.z};
}
