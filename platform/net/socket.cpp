/*
 * Makes IPv4 sockets and converts between the host-order Endpoint callers use and the
 * network-order sockaddr_in the system takes. Each opener holds its socket in a local IoHandle, so
 * an early return on failure also closes the half-made socket. ListenTcp gives the handle from
 * which AcceptTcp takes links; OpenUdp gives one for the two datagram calls.
 */
#include "platform/net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace platform::net {
namespace {

sockaddr_in ToSockaddr(Endpoint endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(endpoint.address);
  address.sin_port = htons(endpoint.port);
  return address;
}

Endpoint FromSockaddr(const sockaddr_in& address) {
  return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

IoHandle NewSocket(int type) {
  // The flags go in with the type, so the descriptor is never blocking or inheritable across exec,
  // even briefly.
  return IoHandle(::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// A refused option is not reported; the socket is then used without it.
void SetOption(const IoHandle& socket, int level, int name) {
  int on = 1;
  ::setsockopt(socket.Descriptor(), level, name, &on, sizeof on);
}

bool Bind(const IoHandle& socket, uint32_t address, uint16_t port) {
  sockaddr_in local = ToSockaddr({address, port});
  return ::bind(socket.Descriptor(), reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
}

}  // namespace

std::optional<uint32_t> ParseIpv4(const std::string& text) {
  in_addr parsed{};
  if (::inet_pton(AF_INET, text.c_str(), &parsed) != 1) return std::nullopt;
  return ntohl(parsed.s_addr);
}

IoHandle ListenTcp(uint32_t address, uint16_t port) {
  IoHandle socket = NewSocket(SOCK_STREAM);
  if (!socket.IsOpen()) return {};
  // Must precede Bind: it lets a restarted listener take the port while old connections linger in
  // TIME_WAIT.
  SetOption(socket, SOL_SOCKET, SO_REUSEADDR);
  if (!Bind(socket, address, port) || ::listen(socket.Descriptor(), 16) != 0) return {};
  return socket;
}

IoHandle AcceptTcp(const IoHandle& listener, Endpoint* peer) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  // Linux does not pass the listener's non-blocking flag on to accepted sockets, so both flags are
  // asked for again.
  IoHandle link(::accept4(listener.Descriptor(), reinterpret_cast<sockaddr*>(&address), &length,
                          SOCK_NONBLOCK | SOCK_CLOEXEC));
  if (!link.IsOpen()) return {};
  SetOption(link, IPPROTO_TCP, TCP_NODELAY);
  if (peer) *peer = FromSockaddr(address);
  return link;
}

IoHandle ConnectTcp(Endpoint endpoint, uint32_t timeoutMs) {
  IoHandle socket = NewSocket(SOCK_STREAM);
  if (!socket.IsOpen()) return {};
  SetOption(socket, IPPROTO_TCP, TCP_NODELAY);
  sockaddr_in remote = ToSockaddr(endpoint);
  if (::connect(socket.Descriptor(), reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) return socket;
  // A non-blocking connect normally ends here with EINPROGRESS; any other error is final.
  if (errno != EINPROGRESS) return {};
  pollfd entry{socket.Descriptor(), POLLOUT, 0};
  if (::poll(&entry, 1, static_cast<int>(timeoutMs)) != 1) return {};
  int error = 0;
  socklen_t length = sizeof error;
  // The socket turns writable when the attempt ends, whether it succeeded or was refused; SO_ERROR
  // tells which.
  if (::getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return {};
  return socket;
}

IoHandle OpenUdp(uint32_t address, uint16_t port) {
  IoHandle socket = NewSocket(SOCK_DGRAM);
  if (!socket.IsOpen()) return {};
  SetOption(socket, SOL_SOCKET, SO_BROADCAST);
  if (!Bind(socket, address, port)) return {};
  return socket;
}

bool SendDatagram(const IoHandle& socket, Endpoint to, const uint8_t* data, size_t size) {
  sockaddr_in remote = ToSockaddr(to);
  return ::sendto(socket.Descriptor(), data, size, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&remote),
                  sizeof remote) == static_cast<ssize_t>(size);
}

long ReceiveDatagram(const IoHandle& socket, uint8_t* buffer, size_t capacity, Endpoint* from) {
  sockaddr_in remote{};
  socklen_t length = sizeof remote;
  // MSG_TRUNC makes the call return the datagram's full length, even past the buffer. With
  // capacity 512, a 1500-byte datagram gives 1500, and the return below cuts that to the 512 bytes
  // stored. An empty datagram gives 0.
  ssize_t got = ::recvfrom(socket.Descriptor(), buffer, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&remote),
                           &length);
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? kReadWouldBlock : kReadFailed;
  if (from) *from = FromSockaddr(remote);
  return got > static_cast<ssize_t>(capacity) ? static_cast<long>(capacity) : static_cast<long>(got);
}

// After binding to port 0, this is how a caller learns which port the system picked.
uint16_t LocalPort(const IoHandle& socket) {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (::getsockname(socket.Descriptor(), reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
  return ntohs(local.sin_port);
}

}  // namespace platform::net
