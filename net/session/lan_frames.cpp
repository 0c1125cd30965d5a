/*
 * Packs the messages between LAN members into bytes and unpacks them again. A sender builds a
 * payload with one of the Encode functions and wraps it with EncodeLanFrame; the receiver feeds
 * raw TCP bytes to a LanFrameReader, takes whole frames out and hands the payload to the decoder
 * for the frame's type. Encoder and decoder of a message must list the same fields in the same
 * order. A decoder notes a bad value by failing its cursor, and the test at the end turns that
 * into an empty result.
 */
#include "net/session/lan_frames.h"

#include "net/session/payload_cursor.h"
#include "platform/byte_order.h"

namespace {

constexpr uint8_t kFirstType = static_cast<uint8_t>(LanFrameType::Join);
// Next accepts the types from kFirstType to kLastType, so the enumerators must stay without gaps,
// and one added after NewHost must be named here or its frames count as malformed.
constexpr uint8_t kLastType = static_cast<uint8_t>(LanFrameType::NewHost);

// Id 0 is left out because a Data frame uses it to address everyone.
bool IsPlayerId(int32_t id) { return id >= 1 && id <= kMaxPlayerId; }

void WriteMember(platform::ByteWriter& writer, const LanMemberAddress& member) {
  writer.I32(member.Id);
  writer.U32(member.Order);
  writer.U32(member.Address);
  writer.U16(member.Port);
}

// The low half goes first, to match the single U64 the decoders read: 0x1122334455667788 is
// written as 0x55667788, then 0x11223344.
void WriteToken(platform::ByteWriter& writer, uint64_t token) {
  writer.U32(static_cast<uint32_t>(token));
  writer.U32(static_cast<uint32_t>(token >> 32));
}

// A bad id fails the cursor, so callers need no check of their own: DecodeWelcome's loop stops on
// it, and Finished returns nothing.
LanMemberAddress ReadMember(PayloadCursor& cursor) {
  LanMemberAddress member;
  member.Id = cursor.I32();
  member.Order = cursor.U32();
  member.Address = cursor.U32();
  member.Port = cursor.U16();
  if (!IsPlayerId(member.Id)) cursor.Fail();
  return member;
}

// Ends a decoder: the value counts only if the payload was used up exactly.
template <typename T>
std::optional<T> Finished(const PayloadCursor& cursor, T value) {
  if (!cursor.AtEnd()) return std::nullopt;
  return value;
}

}  // namespace

// The length counts the type byte too, so a Keepalive with no payload has length 1 and takes five
// bytes in all.
std::vector<uint8_t> EncodeLanFrame(LanFrameType type, const std::vector<uint8_t>& payload) {
  platform::ByteWriter writer;
  writer.U32(static_cast<uint32_t>(payload.size() + 1));
  writer.U8(static_cast<uint8_t>(type));
  writer.Raw(payload.data(), payload.size());
  return writer.bytes;
}

void LanFrameReader::Append(const uint8_t* data, size_t size) { pending_.insert(pending_.end(), data, data + size); }

// TCP keeps no message borders, so a call may find part of a frame or several. Length and type are
// judged before the frame is complete, so a bad one is reported at once. Malformed leaves the
// bytes in place, and later calls report it again.
LanFrameReader::Result LanFrameReader::Next(LanFrame& frame) {
  if (pending_.size() < 4) return Result::NeedMore;
  uint32_t length = platform::LoadLE32(pending_.data());
  if (length < 1 || length > kMaxLanFramePayload + 1) return Result::Malformed;
  // With just the four length bytes here, kFirstType stands in for the type so that the check
  // passes; the size test below then gives NeedMore, since a length of at least 1 needs five
  // bytes.
  uint8_t type = pending_.size() > 4 ? pending_[4] : kFirstType;
  if (type < kFirstType || type > kLastType) return Result::Malformed;
  if (pending_.size() < 4 + size_t(length)) return Result::NeedMore;
  frame.Type = static_cast<LanFrameType>(type);
  // With length 3 the payload is bytes 5 and 6, and seven bytes are then removed; what follows
  // them is the start of the next frame.
  frame.Payload.assign(pending_.begin() + 5, pending_.begin() + 4 + length);
  pending_.erase(pending_.begin(), pending_.begin() + 4 + length);
  return Result::Frame;
}

std::vector<uint8_t> EncodeJoin(const LanJoin& join) {
  platform::ByteWriter writer;
  writer.Raw(join.Instance.Bytes.data(), join.Instance.Bytes.size());
  writer.U16(join.ListenPort);
  return writer.bytes;
}

std::optional<LanJoin> DecodeJoin(const std::vector<uint8_t>& payload) {
  PayloadCursor cursor(payload);
  LanJoin join;
  cursor.Bytes(join.Instance.Bytes.data(), join.Instance.Bytes.size());
  join.ListenPort = cursor.U16();
  return Finished(cursor, join);
}

std::vector<uint8_t> EncodeWelcome(const LanWelcome& welcome) {
  platform::ByteWriter writer;
  writer.I32(welcome.YourId);
  writer.I32(welcome.HostId);
  writer.U32(welcome.YourOrder);
  writer.U8(static_cast<uint8_t>(welcome.MaxPlayers));
  WriteShortString(writer, welcome.SessionName, kMaxSessionNameLength);
  writer.U8(static_cast<uint8_t>(welcome.Members.size()));
  for (const LanWelcomeMember& member : welcome.Members) {
    WriteMember(writer, member);
    WriteToken(writer, member.Token);
  }
  return writer.bytes;
}

std::optional<LanWelcome> DecodeWelcome(const std::vector<uint8_t>& payload) {
  PayloadCursor cursor(payload);
  LanWelcome welcome;
  welcome.YourId = cursor.I32();
  welcome.HostId = cursor.I32();
  welcome.YourOrder = cursor.U32();
  welcome.MaxPlayers = cursor.U8();
  welcome.SessionName = cursor.ShortString(kMaxSessionNameLength);
  size_t count = cursor.U8();
  // Checked before the loop, so a bad count adds no members. A session that can be joined has room
  // for at least the host and the joiner, hence the minimum of 2.
  if (count > kMaxMembersInWelcome || welcome.MaxPlayers < 2 || !IsPlayerId(welcome.YourId) || !IsPlayerId(welcome.HostId)) cursor.Fail();
  for (size_t i = 0; i < count && cursor.Ok(); ++i) {
    LanWelcomeMember member{ReadMember(cursor)};
    member.Token = cursor.U64();
    welcome.Members.push_back(member);
  }
  return Finished(cursor, welcome);
}

std::vector<uint8_t> EncodeRefused(HRESULT result) {
  platform::ByteWriter writer;
  writer.I32(result);
  return writer.bytes;
}

// Any 32-bit value passes, DP_OK included; Join deals with that case.
std::optional<HRESULT> DecodeRefused(const std::vector<uint8_t>& payload) {
  PayloadCursor cursor(payload);
  HRESULT result = cursor.I32();
  return Finished(cursor, result);
}

std::vector<uint8_t> EncodeAdmit(const LanAdmit& admit) {
  platform::ByteWriter writer;
  WriteMember(writer, admit.Member);
  WriteToken(writer, admit.Token);
  return writer.bytes;
}

std::optional<LanAdmit> DecodeAdmit(const std::vector<uint8_t>& payload) {
  PayloadCursor cursor(payload);
  LanAdmit admit;
  admit.Member = ReadMember(cursor);
  admit.Token = cursor.U64();
  return Finished(cursor, admit);
}

std::vector<uint8_t> EncodeHello(const LanHello& hello) {
  platform::ByteWriter writer;
  writer.I32(hello.Id);
  WriteToken(writer, hello.Token);
  return writer.bytes;
}

std::optional<LanHello> DecodeHello(const std::vector<uint8_t>& payload) {
  PayloadCursor cursor(payload);
  LanHello hello;
  hello.Id = cursor.I32();
  hello.Token = cursor.U64();
  if (!IsPlayerId(hello.Id)) cursor.Fail();
  return Finished(cursor, hello);
}

std::vector<uint8_t> EncodeData(int32_t to, const uint8_t* message, size_t size) {
  platform::ByteWriter writer;
  writer.I32(to);
  writer.Raw(message, size);
  return writer.bytes;
}

std::optional<LanData> DecodeData(const std::vector<uint8_t>& payload) {
  PayloadCursor cursor(payload);
  LanData data;
  data.To = cursor.I32();
  data.Message = cursor.Rest();
  // Rest takes all that is left, so there is no test for leftover bytes; the size limits bound the
  // message instead. To is not checked as a player id, because 0 is valid here.
  if (!cursor.Ok() || data.Message.empty() || data.Message.size() > kMaxGameMessageSize) return std::nullopt;
  return data;
}
