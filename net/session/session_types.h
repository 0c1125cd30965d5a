#pragma once
// The vocabulary of the session layer as the connection code uses it: result
// codes, session identifiers and descriptions, open and enumeration flags,
// and the system messages a session delivers with sender 0.

#include <array>
#include <cstdint>
#include <string>

using HRESULT = int32_t;

constexpr HRESULT DP_OK = 0;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x80004005);  // E_FAIL

struct SessionGuid {
  std::array<uint8_t, 16> Bytes{};
  bool operator==(const SessionGuid&) const = default;
  bool IsZero() const { return *this == SessionGuid{}; }
};

// A fresh random identifier.
SessionGuid NewSessionGuid();
// A fresh random player id in 1 .. 2^24-1; ids travel as floats, which hold
// every integer of that range exactly.
int32_t NewPlayerId();
uint64_t NewToken();

constexpr int32_t kMaxPlayerId = (1 << 24) - 1;
constexpr size_t kMaxSessionNameLength = 99;

// The application every session of this game names.
SessionGuid ApplicationGuid();

struct SessionDesc {
  uint32_t Flags = 0;
  SessionGuid Instance;  // joining: the session to join
  int32_t MaxPlayers = 0;
  std::string SessionName;
};

constexpr uint32_t DPSESSION_KEEPALIVE = 0x04;
constexpr uint32_t DPSESSION_MIGRATEHOST = 0x40;
constexpr uint32_t DPOPEN_JOIN = 1;
constexpr uint32_t DPOPEN_CREATE = 2;
constexpr uint32_t DPENUMSESSIONS_AVAILABLE = 0x01;
constexpr uint32_t DPENUMSESSIONS_ASYNC = 0x10;
constexpr uint32_t DPESC_TIMEDOUT = 1;
constexpr uint32_t DPRECEIVE_ALL = 1;
constexpr uint32_t DPSEND_GUARANTEED = 1;

// A session heard of while enumerating.
struct SessionListing {
  SessionGuid Instance;
  std::string Name;
  int32_t CurrentPlayers = 0;
  int32_t MaxPlayers = 0;
};

// System messages (sender id 0): the type, then for a created or destroyed
// player the player type (1 = player) and the player id.
constexpr int32_t DPID_SYSMSG = 0;
constexpr uint32_t DPSYS_CREATEPLAYERORGROUP = 3;
constexpr uint32_t DPSYS_DESTROYPLAYERORGROUP = 5;
constexpr uint32_t DPSYS_SESSIONLOST = 0x31;
constexpr uint32_t DPSYS_HOST = 0x101;
constexpr uint32_t DPPLAYERTYPE_PLAYER = 1;
constexpr size_t kPlayerSystemMessageSize = 12;
constexpr size_t kPlainSystemMessageSize = 4;
