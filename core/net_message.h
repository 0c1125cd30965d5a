#pragma once
// The network messages machines of a multiplayer game exchange. Every message
// is one little-endian block that starts with the NetMsgHeader and has
// exactly the size of its kind.
//
// Each message lists its fields once, in their order on the wire (Fields):
// the reader, the writer and the size of the block all follow from that
// list, for the session, the pages and the aircraft alike. A static_assert
// after each message holds the size every build has sent.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/net_field_walk.h"
#include "core/net_kinds.h"
#include "core/vec3.h"

// The length of a record's field list in bytes.
template <typename Record>
constexpr int32_t NetLayoutSize() {
  Record record{};
  NetLayoutCounter count;
  record.Fields(count);
  return static_cast<int32_t>(count.Size());
}

struct NetMsgHeader {
  NetMsgKind Kind = NETMSG_PLAYERINFO;
  int32_t To = 0;    // receiving player, 0 = every player
  int32_t From = 0;  // sending player

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Kind), f(To), f(From);
  }
  // A block of at least kNetMsgHeaderSize bytes.
  static NetMsgHeader Read(const uint8_t* block);
  void Write(uint8_t* block) const;
};
inline constexpr int32_t kNetMsgHeaderSize = NetLayoutSize<NetMsgHeader>();
static_assert(kNetMsgHeaderSize == 12);

// The size of a wire kind's block, or -1 for the local kinds and numbers
// that name no kind.
int32_t NetMsgSize(NetMsgKind kind);
// Whether a kind may cross the network: it has a size.
bool IsWireKind(NetMsgKind kind);

// Each kind's body after the header. Read takes a block and its size and
// refuses one whose size is not the kind's or whose kind field differs; Write
// fills a zero-filled block of exactly the kind's size.
struct NetPlayerInfo {
  static constexpr NetMsgKind kKind = NETMSG_PLAYERINFO;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t PlaneType = 0;
  int32_t SlotOffset = 0;  // kDroppedPlayerSlotOffset in the record of a player who has left
  int32_t Kills = 0;
  int32_t bReady = 0;
  std::array<float, 3> Position{};
  std::array<char, 20> Name{};  // as received; not necessarily terminated

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(PlaneType), f(SlotOffset), f(Kills), f(bReady), f(Position), f(Name);
  }
  static std::optional<NetPlayerInfo> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetPlayerInfo>() == 60);

// The slot offset of the session's own player-information record of a
// player who has left.
inline constexpr int32_t kDroppedPlayerSlotOffset = -99;

struct NetGameSettings {
  static constexpr NetMsgKind kKind = NETMSG_GAMESETTINGS;
  NetMsgHeader Header{kKind, 0, 0};
  std::array<uint8_t, 124> Body{};  // the lobby settings, packed by the lobby pages

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Body);
  }
  static std::optional<NetGameSettings> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetGameSettings>() == 136);

// How a plane simulated on one machine travels to the other players.
struct NetPlaneState {
  static constexpr NetMsgKind kKind = NETMSG_PLANESTATE;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t Slot = 0;
  double X = 0, Y = 0;
  float Z = 0;
  Vec3 BodyVelocity{}, BodyAccel{};
  Vec3 XAxis{}, YAxis{};  // the first two rows of the orientation; the receiver makes the third
  Vec3 Rates{};
  float Damage = 0;
  float Stamp = 0;  // the sender's network clock when the state was taken
  int32_t AircraftType = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Slot), f(X), f(Y), f(Z), f(BodyVelocity), f(BodyAccel), f(XAxis), f(YAxis), f(Rates), f(Damage),
        f(Stamp), f(AircraftType), f.Skip(4);
  }
  static std::optional<NetPlaneState> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetPlaneState>() == 112);

// One round of the human pilot's guns, which flies on every machine.
struct NetGunFire {
  static constexpr NetMsgKind kKind = NETMSG_GUNFIRE;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t Shooter = 0;  // the slot of the shooting aircraft
  int32_t GunType = 0;  // the ordnance kind of the round
  double X = 0, Y = 0;
  float Z = 0;
  Vec3 Velocity{};
  float Clock = 0;  // the sender's network clock when the round was fired

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Shooter), f(GunType), f.Skip(4), f(X), f(Y), f(Z), f(Velocity), f(Clock), f.Skip(4);
  }
  static std::optional<NetGunFire> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetGunFire>() == 64);

struct NetPing {
  static constexpr NetMsgKind kKind = NETMSG_PING;
  NetMsgHeader Header{kKind, 0, 0};
  float Clock = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Clock), f.Skip(8);
  }
  static std::optional<NetPing> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetPing>() == 24);

struct NetPingReply {
  static constexpr NetMsgKind kKind = NETMSG_PINGREPLY;
  NetMsgHeader Header{kKind, 0, 0};
  float PingClock = 0;   // the ping's clock, unchanged
  float ReplyClock = 0;  // the replier's NetClock

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(PingClock), f(ReplyClock), f.Skip(4);
  }
  static std::optional<NetPingReply> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetPingReply>() == 24);

struct NetClockRequest {
  static constexpr NetMsgKind kKind = NETMSG_CLOCKREQUEST;
  NetMsgHeader Header{kKind, 0, 0};
  float Clock = 0;
  float Delay = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Clock), f(Delay);
  }
  static std::optional<NetClockRequest> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetClockRequest>() == 20);

struct NetClockReply {
  static constexpr NetMsgKind kKind = NETMSG_CLOCKREPLY;
  NetMsgHeader Header{kKind, 0, 0};
  float ReplierClock = 0;
  float RequestClock = 0;  // the request's clock, unchanged
  int32_t SlotOffset = 0;  // the slot the replier asks for
  float ReplierDelay = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(ReplierClock), f(RequestClock), f(SlotOffset), f(ReplierDelay);
  }
  static std::optional<NetClockReply> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetClockReply>() == 28);

struct NetAssignSlot {
  static constexpr NetMsgKind kKind = NETMSG_ASSIGNSLOT;
  NetMsgHeader Header{kKind, 0, 0};
  float HostClock = 0;
  int32_t FirstSlot = 0;
  int32_t SlotCount = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(HostClock), f(FirstSlot), f(SlotCount);
  }
  static std::optional<NetAssignSlot> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetAssignSlot>() == 24);

struct NetInfoRequest {
  static constexpr NetMsgKind kKind = NETMSG_INFOREQUEST;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t SlotOffset = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(SlotOffset);
  }
  static std::optional<NetInfoRequest> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetInfoRequest>() == 16);

// The damage of a plane as another machine has seen it fall.
struct NetStaleState {
  static constexpr NetMsgKind kKind = NETMSG_STALESTATE;
  NetMsgHeader Header{kKind, 0, 0};
  float Damage = 0;
  int32_t Slot = 0;
  int32_t LastHitBy = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Damage), f(Slot), f(LastHitBy);
  }
  static std::optional<NetStaleState> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetStaleState>() == 24);

// Kinds 11 (bail-out: the slot whose crew bails out) and 13 (kill: the slot
// credited) carry one slot index.
struct NetSlotNotice {
  NetMsgHeader Header;
  int32_t Slot = 0;

  template <typename Walk>
  constexpr void Fields(Walk& f) {
    f(Header), f(Slot);
  }
  static std::optional<NetSlotNotice> Read(const uint8_t* block, size_t size, NetMsgKind kind);
  void Write(uint8_t* block) const;
};
static_assert(NetLayoutSize<NetSlotNotice>() == 16);

// Kinds 12, 14 and 15 are the header alone.
std::optional<NetMsgHeader> ReadHeaderOnly(const uint8_t* block, size_t size, NetMsgKind kind);
