/*
 * Turns enumeration requests and replies into datagrams and back. Both kinds begin with a
 * four-byte tag that tells them apart; the fields after it carry no labels, so encoder and decoder
 * must keep the same order. The decoders read through a cursor and judge the result at the end, so
 * a caller gets a whole checked value or nothing.
 */
#include "net/session/enumeration_packets.h"

#include <cstring>

#include "net/session/payload_cursor.h"
#include "platform/byte_order.h"

namespace {

constexpr uint8_t kRequestMagic[4] = {'K', 'R', 'S', 'Q'};
constexpr uint8_t kReplyMagic[4] = {'K', 'R', 'S', 'R'};
constexpr int32_t kMaxSessionPlayers = 8;

// Moves the cursor past the tag, so the caller's next read starts at the first field. Ok is tested
// first, so a datagram under four bytes fails before the partly filled buffer is compared.
bool HasMagic(PayloadCursor& cursor, const uint8_t (&magic)[4]) {
  uint8_t got[4] = {};
  cursor.Bytes(got, 4);
  return cursor.Ok() && std::memcmp(got, magic, 4) == 0;
}

}  // namespace

std::vector<uint8_t> EncodeEnumerationRequest(const SessionGuid& application) {
  platform::ByteWriter writer;
  writer.Raw(kRequestMagic, 4);
  writer.Raw(application.Bytes.data(), application.Bytes.size());
  return writer.bytes;
}

std::optional<SessionGuid> DecodeEnumerationRequest(const uint8_t* data, size_t size) {
  PayloadCursor cursor(data, size);
  if (!HasMagic(cursor, kRequestMagic)) return std::nullopt;
  SessionGuid application;
  cursor.Bytes(application.Bytes.data(), application.Bytes.size());
  if (!cursor.AtEnd()) return std::nullopt;
  return application;
}

std::vector<uint8_t> EncodeEnumerationReply(const EnumerationReply& reply) {
  platform::ByteWriter writer;
  writer.Raw(kReplyMagic, 4);
  writer.Raw(reply.Session.Instance.Bytes.data(), reply.Session.Instance.Bytes.size());
  writer.U16(reply.TcpPort);
  // Both counts travel as one byte, so 256 would arrive as 0.
  writer.U8(static_cast<uint8_t>(reply.Session.CurrentPlayers));
  writer.U8(static_cast<uint8_t>(reply.Session.MaxPlayers));
  WriteShortString(writer, reply.Session.Name, kMaxSessionNameLength);
  return writer.bytes;
}

std::optional<EnumerationReply> DecodeEnumerationReply(const uint8_t* data, size_t size) {
  PayloadCursor cursor(data, size);
  if (!HasMagic(cursor, kReplyMagic)) return std::nullopt;
  EnumerationReply reply;
  cursor.Bytes(reply.Session.Instance.Bytes.data(), reply.Session.Instance.Bytes.size());
  reply.TcpPort = cursor.U16();
  reply.Session.CurrentPlayers = cursor.U8();
  reply.Session.MaxPlayers = cursor.U8();
  reply.Session.Name = cursor.ShortString(kMaxSessionNameLength);
  // A full session, 8 of 8, passes here; 9 of 8 or a maximum of 9 does not. Port 0 is refused
  // because a joiner could not connect to it.
  if (!cursor.AtEnd() || reply.TcpPort == 0 || reply.Session.MaxPlayers < 1 ||
      reply.Session.MaxPlayers > kMaxSessionPlayers || reply.Session.CurrentPlayers > reply.Session.MaxPlayers)
    return std::nullopt;
  return reply;
}
