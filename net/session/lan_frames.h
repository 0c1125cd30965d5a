#pragma once
// What LAN members say to each other on their TCP links. A frame is a 32-bit
// little-endian length (of the type byte and the payload), the type byte and
// the payload. The reader checks the length before it keeps any bytes, so a
// peer can never make it allocate more than one frame's worth.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/session/session_types.h"

enum class LanFrameType : uint8_t {
  Join = 1,   // joiner -> host: the session and the joiner's listening port
  Welcome,    // host -> joiner: ids, the session name, the members to connect to
  Refused,    // host -> joiner: the result code
  Admit,      // host -> a member: a newcomer, its token for that member and its listening address
  Hello,      // newcomer -> member: its id and its token for that member
  Data,       // a game message: the receiver (0 = all), then the bytes
  Keepalive,  // nothing else was sent for a while
  Bye,        // the sender leaves the session
  NewHost,    // the sender has become host
};

constexpr size_t kMaxLanFramePayload = 1024;
constexpr size_t kMaxGameMessageSize = 512;
constexpr size_t kMaxMembersInWelcome = 16;

struct LanFrame {
  LanFrameType Type = LanFrameType::Keepalive;
  std::vector<uint8_t> Payload;
};

std::vector<uint8_t> EncodeLanFrame(LanFrameType type, const std::vector<uint8_t>& payload);

class LanFrameReader {
 public:
  enum class Result { Frame, NeedMore, Malformed };
  void Append(const uint8_t* data, size_t size);
  // Takes the next whole frame; Malformed for a length out of bounds or an
  // unknown type, after which the link must be dropped.
  Result Next(LanFrame& frame);

 private:
  std::vector<uint8_t> pending_;
};

struct LanMemberAddress {
  int32_t Id = 0;
  uint32_t Order = 0;  // join order; the host that made the session is 0
  uint32_t Address = 0;
  uint16_t Port = 0;
};

struct LanJoin {
  SessionGuid Instance;
  uint16_t ListenPort = 0;
};

// A member the joiner links to, and the token the joiner greets it with:
// the host makes one for each pair of joiner and member and tells it only
// to the two of them, so no other member can greet one as the other.
struct LanWelcomeMember : LanMemberAddress {
  uint64_t Token = 0;
};

struct LanWelcome {
  int32_t YourId = 0;
  int32_t HostId = 0;
  uint32_t YourOrder = 0;
  int32_t MaxPlayers = 0;
  std::string SessionName;
  std::vector<LanWelcomeMember> Members;  // every member but the host
};

struct LanAdmit {
  LanMemberAddress Member;
  uint64_t Token = 0;
};

struct LanHello {
  int32_t Id = 0;
  uint64_t Token = 0;
};

struct LanData {
  int32_t To = 0;
  std::vector<uint8_t> Message;
};

std::vector<uint8_t> EncodeJoin(const LanJoin& join);
std::vector<uint8_t> EncodeWelcome(const LanWelcome& welcome);
std::vector<uint8_t> EncodeRefused(HRESULT result);
std::vector<uint8_t> EncodeAdmit(const LanAdmit& admit);
std::vector<uint8_t> EncodeHello(const LanHello& hello);
std::vector<uint8_t> EncodeData(int32_t to, const uint8_t* message, size_t size);

// Each decoder refuses a payload whose length, counts, ids or names are out of
// bounds, or that has bytes left over.
std::optional<LanJoin> DecodeJoin(const std::vector<uint8_t>& payload);
std::optional<LanWelcome> DecodeWelcome(const std::vector<uint8_t>& payload);
std::optional<HRESULT> DecodeRefused(const std::vector<uint8_t>& payload);
std::optional<LanAdmit> DecodeAdmit(const std::vector<uint8_t>& payload);
std::optional<LanHello> DecodeHello(const std::vector<uint8_t>& payload);
std::optional<LanData> DecodeData(const std::vector<uint8_t>& payload);
