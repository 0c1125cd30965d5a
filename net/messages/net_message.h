#pragma once
// The network messages machines of a multiplayer game exchange, and the two
// local notices that travel on the bus under the same class. Every message is
// one little-endian block that starts with the NetMsgHeader and has exactly
// the size of its kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/net_buffer.h"

constexpr int32_t kErrorTextSize = 100;

struct NetMsgHeader {
  int32_t Kind = 0;
  int32_t To = 0;    // receiving player, 0 = every player
  int32_t From = 0;  // sending player

  static constexpr size_t kSize = 12;
  static NetMsgHeader Read(const uint8_t* block);
  void Write(uint8_t* block) const;
};

// Each kind's body after the header. Read takes a block and its size and
// refuses one whose size is not the kind's or whose kind field differs; Write
// fills a zero-filled block of exactly the kind's size.
struct NetPlayerInfo {
  static constexpr int32_t kKind = NETMSG_PLAYERINFO;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t PlaneType = 0;
  int32_t SlotOffset = 0;
  int32_t Kills = 0;
  int32_t bReady = 0;
  std::array<float, 3> Position{};
  std::array<char, 20> Name{};  // as received; not necessarily terminated
  static std::optional<NetPlayerInfo> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetGameSettings {
  static constexpr int32_t kKind = NETMSG_GAMESETTINGS;
  NetMsgHeader Header{kKind, 0, 0};
  std::array<uint8_t, 124> Body{};  // the lobby settings, packed by the lobby pages
  static std::optional<NetGameSettings> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetPlaneState {
  static constexpr int32_t kKind = NETMSG_PLANESTATE;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t Slot = 0;
  double X = 0, Y = 0;
  float Z = 0;
  std::array<float, 3> BodyVelocity{}, BodyAcceleration{}, AxisRow0{}, AxisRow1{}, AngularRates{};
  float Damage = 0;
  float Stamp = 0;  // the sender's NetClock
  int32_t PlaneType = 0;
  static std::optional<NetPlaneState> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetGunFire {
  static constexpr int32_t kKind = NETMSG_GUNFIRE;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t Slot = 0;
  int32_t ProjectileKind = 0;
  double X = 0, Y = 0;
  float Z = 0;
  std::array<float, 3> Velocity{};
  float Clock = 0;
  static std::optional<NetGunFire> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetPing {
  static constexpr int32_t kKind = NETMSG_PING;
  NetMsgHeader Header{kKind, 0, 0};
  float Clock = 0;
  static std::optional<NetPing> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetPingReply {
  static constexpr int32_t kKind = NETMSG_PINGREPLY;
  NetMsgHeader Header{kKind, 0, 0};
  float PingClock = 0;   // the ping's clock, unchanged
  float ReplyClock = 0;  // the replier's NetClock
  static std::optional<NetPingReply> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetClockRequest {
  static constexpr int32_t kKind = NETMSG_CLOCKREQUEST;
  NetMsgHeader Header{kKind, 0, 0};
  float Clock = 0;
  float Delay = 0;
  static std::optional<NetClockRequest> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetClockReply {
  static constexpr int32_t kKind = NETMSG_CLOCKREPLY;
  NetMsgHeader Header{kKind, 0, 0};
  float ReplierClock = 0;
  float RequestClock = 0;  // the request's clock, unchanged
  int32_t SlotOffset = 0;  // the slot the replier asks for
  float ReplierDelay = 0;
  static std::optional<NetClockReply> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetAssignSlot {
  static constexpr int32_t kKind = NETMSG_ASSIGNSLOT;
  NetMsgHeader Header{kKind, 0, 0};
  float HostClock = 0;
  int32_t FirstSlot = 0;
  int32_t SlotCount = 0;
  static std::optional<NetAssignSlot> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetInfoRequest {
  static constexpr int32_t kKind = NETMSG_INFOREQUEST;
  NetMsgHeader Header{kKind, 0, 0};
  int32_t SlotOffset = 0;
  static std::optional<NetInfoRequest> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

struct NetStaleState {
  static constexpr int32_t kKind = NETMSG_STALESTATE;
  NetMsgHeader Header{kKind, 0, 0};
  float Damage = 0;
  int32_t Slot = 0;
  int32_t LastHitBy = 0;
  static std::optional<NetStaleState> Read(const uint8_t* block, size_t size);
  void Write(uint8_t* block) const;
};

// Kinds 11 and 13 carry one slot index.
struct NetSlotNotice {
  NetMsgHeader Header;
  int32_t Slot = 0;
  static std::optional<NetSlotNotice> Read(const uint8_t* block, size_t size, int32_t kind);
  void Write(uint8_t* block) const;
};

// Kinds 12, 14 and 15 are the header alone.
std::optional<NetMsgHeader> ReadHeaderOnly(const uint8_t* block, size_t size, int32_t kind);
