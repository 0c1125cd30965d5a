#pragma once
// The network session process: once a frame it advances the network clock,
// takes what the receive thread queued, handles the clock and slot kinds
// (4 to 9) itself and posts every other kind on the bus (class 0x40000, id =
// kind, value1 = the receiving player, value2 = the sending player as a
// float, data = the block). A posted block stays alive at least until the
// next frame's Execute and as long as any copy of its message. It also shows
// the local notices (opponent dropped, error texts). Made once when the menus
// first start; lives in the menus and in flight.
//
// Received messages are checked before they change anything: clock values
// must be finite and in range, clock and slot orders (kinds 5, 6, 8) count
// only from the host and slot requests (kind 7) only on it, a slot is given at
// most once per player, names are cut to 16 characters, a plane state counts
// only from its slot's holder, with numbers the world allows and a stamp not
// far ahead of the clock, a player information only with a position within
// the world, a kill message counts once per life of the sender's aircraft,
// and answers that a peer can provoke go out at most once a second per
// sender. A new-host message (kind 15) is
// posted only once the session names its sender as host: one that comes
// before this machine has lost the old host itself waits for that a while.
//
// The smoothed delay stands for the network's lag: so a state read in a
// frame that followed a stall (it may have waited the whole stall in the
// queue) corrects no clock, a state more than a second off only makes the
// host send its clock again, and a clock reply counts for the delay only
// when read in an ordinary frame and its round trip was no longer than such
// a frame. A machine that is not the host pings the host twice a second and
// sets its clock by those exchanges (clock_filter.h); the host's clock in a
// clock request or slot assignment is taken only before the first exchange.
//
// In a local-network game a plane state is believed only when its aircraft
// could have flown there (slot_tracks.h), and a kill message's credit only
// when the credited aircraft came within reach of the one that died;
// refusals are traced.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/mission_slots.h"
#include "core/process.h"
#include "net/receive/net_in_queue.h"
#include "net/session_process/aircraft_lives.h"
#include "net/session_process/clock_filter.h"
#include "net/session_process/reply_limiter.h"
#include "net/session_process/slot_tracks.h"

class CGame;
class CExecuteList;
class CPostOffice;
class CGameHandle;

// Clock values and delays a message may carry; others drop the message.
inline constexpr float kMaxNetClock = 1.0e6f;
inline constexpr float kMaxNetDelay = 5.0f;
// Where a player's aircraft is when it has none in flight.
inline constexpr float kNoPlanePosition[3] = {-1000000.0f, -1000000.0f, -20000.0f};

class CPlaneObject;

class CNetSessionObj : public CProcessObj {
 public:
  static constexpr int kMaxPending = 30;
  static constexpr float kInfoRequestPeriod = 5.0f;
  static constexpr float kClockTracePeriod = 2.0f;
  // A frame longer than this followed a stall.
  static constexpr float kStalledFrame = 0.5f;
  // How long a new-host message waits for this machine to lose the old host
  // too: past the session's keepalive, with room to spare.
  static constexpr float kNewHostWait = 10.0f;
  // How often a machine that follows the host's clock measures it, s.
  static constexpr float kPingPeriod = 0.5f;
  // How often the own aircraft's position is noted in flight, s.
  static constexpr float kOwnPointPeriod = 0.5f;

  CNetSessionObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  // Always 1.
  int Execute() override;
  // Kinds 4 to 9 from the player fromId (as a float); the block is freed.
  void HandleSyncMessage(NetMsgKind kind, int32_t toId, float fromId, uint8_t* block, int32_t size, CGame* game);
  // Empties the inbox, showing the dropped-opponent and error-text notices.
  int ProcessLocalMessages();

  CExecuteList* pExecList;
  float LastFrameTime = 0;
  float LastInfoRequestTime = 0;
  std::array<std::shared_ptr<void>, kMaxPending> PendingBuffers{};
  int32_t NumPending = 0;

 private:
  void RenumberHostSlots();
  void TraceClock();
  void HandleReceived(NetReceived received);
  void HoldNewHost(NetReceived received);
  void PostHeldNewHost();
  bool TakePlaneState(int32_t fromId, const uint8_t* block);
  bool BelieveState(int32_t fromId, const NetPlaneState& state);
  bool RefuseState(int32_t fromId, int32_t slot, const char* why);
  bool TakeKill(int32_t fromId, const uint8_t* block);
  void FollowSession();
  void FollowOwnAircraft();
  void NoteOwnRounds(const CPlaneObject& own);
  void PingHost();
  void TakePingReply(int32_t fromId, const uint8_t* block, size_t size);
  bool KeepsMeasuredClock() const;
  void AskForClock(int32_t fromId);
  void CorrectClock(int32_t fromId, int32_t slot, float stamp);
  bool TakePlayerInfo(int32_t fromId, uint8_t* block);
  bool MayPost(NetMsgKind kind, int32_t fromId, const uint8_t* block) const;
  void PostBlock(NetMsgKind kind, int32_t toId, int32_t fromId, uint8_t* block);
  void HandleClockReply(int32_t fromId, const uint8_t* block, int32_t size);
  void GiveSlot(int32_t fromId, int32_t requested);
  void SendClockRequest(int32_t to, float delay);
  void SendInfoRequest();
  void SendPlayerInfo(bool withPosition);
  int32_t HostId() const;
  bool FromHost(int32_t fromId) const;

  float Now = 0;  // t of this frame
  bool bStalledFrame = false;  // more than kStalledFrame since the previous frame
  float LastClockTrace = -kClockTracePeriod;
  std::array<float, kNumMissionSlots> StateStamps{};  // by slot
  std::array<int32_t, kNumMissionSlots> bStampSeen{};
  ReplyLimiter ClockAnswers;
  ReplyLimiter InfoAnswers;
  ReplyLimiter PingAnswers{0.25f};
  SlotTracks Tracks;
  AircraftLives Lives;
  ClockFilter HostClock;
  int32_t HostClockOf = 0;  // the host whose clock HostClock measures
  float LastPingTime = -kPingPeriod;
  float LastOwnPoint = 0;
  float LastOwnRound = 0;  // frame time of the own aircraft's last round noted
  std::optional<NetReceived> HeldNewHostMessage;
  float HeldNewHostSince = 0;
};

// The local human's aircraft, or null when no world or no such aircraft
// exists.
const CPlaneObject* HumanPlane(CGame* game);
// The position of the local human's aircraft, or kNoPlanePosition when no
// world or no such aircraft exists.
std::array<float, 3> FindHumanPlanePosition(CGame* game);
