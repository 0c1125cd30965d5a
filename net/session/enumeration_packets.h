#pragma once
// The datagrams that find LAN sessions: a request names the application; each
// host of an available session of that application answers with its session.

#include <cstdint>
#include <optional>
#include <vector>

#include "net/session/session_types.h"

constexpr size_t kMaxEnumerationDatagram = 256;

struct EnumerationReply {
  SessionListing Session;
  uint16_t TcpPort = 0;
};

std::vector<uint8_t> EncodeEnumerationRequest(const SessionGuid& application);
// The application asked for, or nothing when the datagram is no request.
std::optional<SessionGuid> DecodeEnumerationRequest(const uint8_t* data, size_t size);

std::vector<uint8_t> EncodeEnumerationReply(const EnumerationReply& reply);
// Refuses a reply whose name is too long or holds a NUL, whose counts are
// impossible, or that has bytes missing or left over.
std::optional<EnumerationReply> DecodeEnumerationReply(const uint8_t* data, size_t size);
