/*
 * Puts one session interface over two kinds of provider, one for the local network and one for
 * serial cable and modem. The calls must come in order: InitializeConnection makes the provider,
 * Open creates or joins a session through it, and CreatePlayer then gives the local player the
 * session's id. Incoming messages take the other way: the provider delivers them, Keep puts them
 * in the inbox and sets the receive event, and Receive takes them out. inboxLock_ guards the
 * inbox, the player id and the event.
 */
#include "net/session/direct_play_object.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "net/session/dp_results.h"
#include "platform/debug_trace.h"
#include "platform/net/socket.h"
#include "platform/sync_event.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The first port of a range of count ports named by the variable, when it
// names one that fits above the system's ports.
std::optional<uint16_t> PortRangeFromEnvironment(const char* name, int count) {
  std::string port = Environment(name);
  char* end = nullptr;
  unsigned long value = port.empty() ? 0 : std::strtoul(port.c_str(), &end, 10);
  // An empty variable leaves end null, and trailing characters leave it short of the terminator;
  // both count as not set. The upper limit keeps the whole range valid: with a count of 10 the
  // highest start is 65526, whose last port is 65535.
  if (!end || *end != '\0' || value < 1024 || value > 65536ul - static_cast<unsigned long>(count)) return std::nullopt;
  return static_cast<uint16_t>(value);
}

LanSettings LanSettingsFromEnvironment() {
  LanSettings settings;
  if (auto address = platform::net::ParseIpv4(Environment("KELVO_NET_ADDRESS"))) {
    settings.EnumerationAddress = *address;
  }
  if (auto port = PortRangeFromEnvironment("KELVO_NET_PORT", LanProvider::kEnumerationPorts)) {
    settings.EnumerationPort = *port;
  }
  if (auto port = PortRangeFromEnvironment("KELVO_NET_TCP_PORT", LanProvider::kLinkPorts)) settings.LinkPort = *port;
  return settings;
}

LinkSettings LinkSettingsFromEnvironment(bool modem) {
  LinkSettings settings;
  settings.bModem = modem;
  std::string device = Environment("KELVO_NET_DEVICE");
  settings.Device = device.empty() ? "/dev/ttyS0" : device;
  std::string baud = Environment("KELVO_NET_BAUD");
  char* end = nullptr;
  unsigned long value = baud.empty() ? 0 : std::strtoul(baud.c_str(), &end, 10);
  // A missing, malformed or out-of-range speed keeps the default of LinkSettings.
  if (end && *end == '\0' && value > 0 && value <= 115200) settings.Baud = static_cast<uint32_t>(value);
  if (modem) settings.PhoneNumber = Environment("KELVO_NET_PHONE");
  return settings;
}

}  // namespace

std::vector<ConnectionData> AvailableConnections() {
  ConnectionData lan;
  lan.Kind = ConnectionKind::LocalNetwork;
  lan.ShortName = "Local network (TCP/IP)";
  lan.Lan = LanSettingsFromEnvironment();
  ConnectionData serial;
  serial.Kind = ConnectionKind::SerialCable;
  serial.ShortName = "Serial cable";
  serial.Link = LinkSettingsFromEnvironment(false);
  ConnectionData modem;
  modem.Kind = ConnectionKind::Modem;
  modem.ShortName = "Modem";
  modem.Link = LinkSettingsFromEnvironment(true);
  return {lan, serial, modem};
}

CDirectPlay::~CDirectPlay() { Close(); }

HRESULT CDirectPlay::EnumConnections(const std::function<bool(const ConnectionData&)>& callback) {
  for (const ConnectionData& connection : AvailableConnections()) {
    if (!callback(connection)) break;
  }
  return DP_OK;
}

HRESULT CDirectPlay::InitializeConnection(const ConnectionData& connection) {
  // The provider outlives Close, so one object stays with the kind of connection it was first
  // given.
  if (provider_) return DPERR_ALREADYINITIALIZED;
  switch (connection.Kind) {
    case ConnectionKind::LocalNetwork: provider_ = std::make_unique<LanProvider>(connection.Lan, *this); break;
    case ConnectionKind::SerialCable:
    case ConnectionKind::Modem: provider_ = std::make_unique<LinkProvider>(connection.Link, *this); break;
  }
  return DP_OK;
}

HRESULT CDirectPlay::EnumSessions(const std::function<bool(const SessionListing*, uint32_t)>& callback,
                                  uint32_t flags) {
  if (!provider_) return DPERR_UNINITIALIZED;
  std::vector<SessionListing> sessions;
  HRESULT result = provider_->EnumSessions(sessions);
  if (result != DP_OK) return result;
  for (const SessionListing& session : sessions) {
    // A callback that stops early does not get the closing call with the null session.
    if (!callback(&session, 0)) return DP_OK;
  }
  callback(nullptr, DPESC_TIMEDOUT);
  return DP_OK;
}

HRESULT CDirectPlay::Open(const SessionDesc& desc, uint32_t flags) {
  if (!provider_) return DPERR_UNINITIALIZED;
  if (bOpen_) return DPERR_ALREADYINITIALIZED;
  // Stays the result when flags is neither create nor join.
  HRESULT result = DPERR_INVALIDFLAGS;
  if (flags == DPOPEN_CREATE) {
    if (desc.MaxPlayers < 2) return DPERR_INVALIDPARAMS;
    // The provider fills in sessionId_, which later serves as the local player's id and as the
    // only sender Send accepts.
    result = provider_->Create(desc, &sessionId_);
  } else if (flags == DPOPEN_JOIN) {
    result = provider_->Join(desc.Instance, &sessionId_);
  }
  bOpen_ = result == DP_OK;
  return result;
}

HRESULT CDirectPlay::CreatePlayer(int32_t* id, const std::string& shortName, platform::SyncEvent* receiveEvent) {
  if (!bOpen_) return DPERR_NOCONNECTION;
  std::lock_guard<std::mutex> guard(inboxLock_);
  if (playerId_ != 0) return DPERR_CANTCREATEPLAYER;
  playerId_ = sessionId_;
  receiveEvent_ = receiveEvent;
  *id = playerId_;
  // Messages may have arrived while there was no event to set; without this the receive thread
  // would sleep on them until the next one came.
  if (receiveEvent_ && !inbox_.empty()) receiveEvent_->Set();
  return DP_OK;
}

HRESULT CDirectPlay::DestroyPlayer(int32_t id) {
  std::lock_guard<std::mutex> guard(inboxLock_);
  if (id == 0 || id != playerId_) return DPERR_INVALIDPLAYER;
  playerId_ = 0;
  // Keep sets the event under the same lock, so once this returns the caller may destroy the
  // event.
  receiveEvent_ = nullptr;
  return DP_OK;
}

HRESULT CDirectPlay::Close() {
  // Done before the lock is taken: a message the provider delivers while closing goes through
  // Keep, which locks the same mutex and would otherwise block.
  if (provider_) provider_->Close();
  std::lock_guard<std::mutex> guard(inboxLock_);
  inbox_.clear();
  receiveEvent_ = nullptr;
  playerId_ = sessionId_ = 0;
  bOpen_ = false;
  return DP_OK;
}

HRESULT CDirectPlay::Receive(int32_t* from, int32_t* to, uint32_t flags, uint8_t* buffer, uint32_t* size) {
  std::lock_guard<std::mutex> guard(inboxLock_);
  if (inbox_.empty()) return DPERR_NOMESSAGES;
  const Waiting& first = inbox_.front();
  // The message stays at the front, so the caller can come back with a larger buffer and lose
  // nothing. A null buffer is a way to ask for the size.
  if (!buffer || *size < first.Bytes.size()) {
    *size = static_cast<uint32_t>(first.Bytes.size());
    return DPERR_BUFFERTOOSMALL;
  }
  std::memcpy(buffer, first.Bytes.data(), first.Bytes.size());
  *size = static_cast<uint32_t>(first.Bytes.size());
  *from = first.From;
  *to = first.To;
  inbox_.pop_front();
  return DP_OK;
}

int32_t CDirectPlay::HostPlayerId() { return provider_ && bOpen_ ? provider_->HostId() : 0; }

bool CDirectPlay::Send(int32_t fromPlayer, int32_t toPlayer, const uint8_t* data, size_t size) {
  if (!provider_ || !bOpen_ || fromPlayer == 0 || fromPlayer != sessionId_) return false;
  // A message to oneself skips the provider and goes straight into the inbox, so it is received
  // like any other.
  if (toPlayer == fromPlayer) {
    DeliverPlayerMessage(fromPlayer, fromPlayer, std::vector<uint8_t>(data, data + size));
    return true;
  }
  return provider_->Send(toPlayer, data, size);
}

void CDirectPlay::DeliverPlayerMessage(int32_t from, int32_t to, std::vector<uint8_t> message) {
  Keep({from, to, std::move(message)});
}

void CDirectPlay::DeliverSystemMessage(std::vector<uint8_t> message) { Keep({DPID_SYSMSG, 0, std::move(message)}); }

void CDirectPlay::Keep(Waiting waiting) {
  std::lock_guard<std::mutex> guard(inboxLock_);
  // Limits the memory used when nobody receives; the newest message is dropped and those already
  // waiting keep their order.
  if (inbox_.size() >= kMaxWaitingMessages) {
    platform::OutputDebugTrace("Session: too many messages waiting; one dropped\n");
    return;
  }
  // System messages are addressed to the local player of this moment, or to 0 while there is none.
  if (waiting.From == DPID_SYSMSG) waiting.To = playerId_;
  inbox_.push_back(std::move(waiting));
  if (receiveEvent_) receiveEvent_->Set();
}
