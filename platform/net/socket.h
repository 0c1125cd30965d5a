#pragma once
// TCP links and UDP datagrams over IPv4, every descriptor non-blocking.
// Addresses are in host byte order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/io_handle.h"

namespace platform::net {

struct Endpoint {
  uint32_t address = 0;
  uint16_t port = 0;
};

constexpr uint32_t kLoopbackAddress = 0x7F000001;
constexpr uint32_t kBroadcastAddress = 0xFFFFFFFF;

// "a.b.c.d" only; nothing is looked up by name.
std::optional<uint32_t> ParseIpv4(const std::string& text);

// Listens on the port of the address (0 for any address or any port).
IoHandle ListenTcp(uint32_t address, uint16_t port);
// Takes a waiting connection, or returns a closed handle.
IoHandle AcceptTcp(const IoHandle& listener, Endpoint* peer);
// Connects within the time, or returns a closed handle.
IoHandle ConnectTcp(Endpoint endpoint, uint32_t timeoutMs);

// A datagram socket bound to the address and port (port 0: any free port),
// allowed to send to broadcast addresses.
IoHandle OpenUdp(uint32_t address, uint16_t port);
bool SendDatagram(const IoHandle& socket, Endpoint to, const uint8_t* data, size_t size);
// A waiting datagram (cut to the capacity), kReadWouldBlock when none.
long ReceiveDatagram(const IoHandle& socket, uint8_t* buffer, size_t capacity, Endpoint* from);

// The port a socket is bound to, 0 when unknown.
uint16_t LocalPort(const IoHandle& socket);

}  // namespace platform::net
