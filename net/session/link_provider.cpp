/*
 * Runs a two-player session over one serial or modem line. Public calls change the session state
 * and write frames under mutex_, while a service thread started by StartLink reads the device,
 * passes text lines to HandleLine and frames to HandleFrame, and runs the timers. The phase
 * decides what counts: modem text moves it to Linked, and frames are handled only there. Game
 * messages pass from waiting_ to unacked_ and leave when acknowledged, which gives ordered
 * delivery over a lossy line. The sink is called with mutex_ held, so it must not call back into
 * this object.
 */
#include "net/session/link_provider.h"

#include <cstdio>

#include "net/session/dp_results.h"
#include "net/session/lan_frames.h"
#include "net/session/payload_cursor.h"
#include "platform/byte_order.h"
#include "platform/debug_trace.h"
#include "platform/net/tty.h"

namespace {

// Writes happen with mutex_ held, so this is also how long a stalled device can hold up other
// callers on one write.
constexpr uint32_t kWriteTimeoutMs = 2000;
// Bounds the wait in Run, so the retransmit, keepalive and dialling timers are checked even when
// nothing arrives.
constexpr uint32_t kServeWaitMs = 20;
constexpr int kJoinTimeoutMs = 5000;
constexpr int kHeardSessionTimeoutMs = 3000;
// The line has just two ends: the host and one joiner. Enumeration replies that state another
// maximum are ignored.
constexpr int32_t kLinkPlayers = 2;
constexpr size_t kMaxPhoneNumber = 40;

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

bool IsCallFailure(const std::string& line) {
  return line == "NO CARRIER" || line == "BUSY" || line == "NO DIALTONE" || line == "NO ANSWER" || line == "ERROR";
}

void Trace(const char* text) {
  char line[128];
  std::snprintf(line, sizeof line, "Link: %s\n", text);
  platform::OutputDebugTrace(line);
}

std::vector<uint8_t> GuidBytes(const SessionGuid& guid) { return {guid.Bytes.begin(), guid.Bytes.end()}; }

// Accepts exactly 16 bytes; a payload of another length gives nothing and the request carrying it
// is ignored.
std::optional<SessionGuid> ReadGuid(const std::vector<uint8_t>& payload) {
  if (payload.size() != 16) return std::nullopt;
  SessionGuid guid;
  std::copy(payload.begin(), payload.end(), guid.Bytes.begin());
  return guid;
}

}  // namespace

// The number is pasted into the ATDT command, so a character such as a carriage return would end
// that command early and has to be refused here.
bool IsDialableNumber(const std::string& number) {
  if (number.empty() || number.size() > kMaxPhoneNumber) return false;
  for (char c : number) {
    bool dialable = (c >= '0' && c <= '9') || c == '*' || c == '#' || c == ',' || c == '+' || c == ' ' || c == '-' ||
                    c == '(' || c == ')';
    if (!dialable) return false;
  }
  return true;
}

LinkProvider::LinkProvider(const LinkSettings& settings, SessionSink& sink) : settings_(settings), sink_(sink) {}

LinkProvider::~LinkProvider() { Close(); }

// Call with mutex_ held. True means that the service thread is running, not that the link is up: a
// modem may still be dialling or waiting for a call. A direct serial line has no call to set up
// and counts as Linked at once.
bool LinkProvider::StartLink() {
  if (thread_.joinable()) {
    // A modem whose call failed dials again.
    if (phase_ == Phase::Closed && settings_.bModem && !settings_.PhoneNumber.empty()) {
      phase_ = Phase::Dialling;
      phaseStarted_ = Clock::now();
      WriteRaw("ATDT" + settings_.PhoneNumber + "\r");
    }
    return true;
  }
  if (settings_.bModem && !settings_.PhoneNumber.empty() && !IsDialableNumber(settings_.PhoneNumber)) return false;
  tty_ = platform::net::OpenTty(settings_.Device, settings_.Baud);
  if (!tty_.IsOpen()) return false;
  // Every timer starts from now, so no timeout is measured from an unset time.
  phaseStarted_ = lastHeard_ = lastSent_ = windowStart_ = Clock::now();
  if (!settings_.bModem) {
    phase_ = Phase::Linked;
  } else if (settings_.PhoneNumber.empty()) {
    phase_ = Phase::Answering;
  } else {
    phase_ = Phase::Dialling;
    WriteRaw("ATDT" + settings_.PhoneNumber + "\r");
  }
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

HRESULT LinkProvider::EnumSessions(std::vector<SessionListing>& sessions) {
  std::lock_guard<std::mutex> guard(mutex_);
  sessions.clear();
  if (!StartLink()) return DPERR_NOCONNECTION;
  // This offers the reply to an earlier call, because the request below is answered later on the
  // service thread. The first call therefore usually finds nothing, and the caller has to ask
  // repeatedly to keep the listing fresh.
  if (heard_ && Clock::now() - heardAt_ < std::chrono::milliseconds(kHeardSessionTimeoutMs) &&
      heard_->CurrentPlayers < heard_->MaxPlayers)
    sessions.push_back(*heard_);
  if (phase_ == Phase::Linked && !bInSession_) Transmit(LinkFrameType::EnumRequest, GuidBytes(ApplicationGuid()));
  return DP_OK;
}

HRESULT LinkProvider::Create(const SessionDesc& desc, int32_t* ownId) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (bInSession_) return DPERR_ALREADYINITIALIZED;
  if (!StartLink()) return DPERR_CANTCREATESESSION;
  bHosting_ = bInSession_ = true;
  // A new instance for each session lets the host refuse a request meant for an earlier one.
  instance_ = NewSessionGuid();
  sessionName_ = desc.SessionName.substr(0, kMaxSessionNameLength);
  ownId_ = NewPlayerId();
  peerId_ = 0;
  *ownId = ownId_;
  return DP_OK;
}

HRESULT LinkProvider::Join(const SessionGuid& instance, int32_t* ownId) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (bInSession_) return DPERR_ALREADYINITIALIZED;
  if (!heard_ || !(heard_->Instance == instance) || phase_ != Phase::Linked) return DPERR_NOSESSIONS;
  joinAnswer_.reset();
  auto deadline = Clock::now() + std::chrono::milliseconds(kJoinTimeoutMs);
  // The request is repeated every RetransmitMs, as either it or its answer may be lost. The wait
  // releases mutex_, which the service thread needs to handle the answer; HandleFrame has already
  // set the ids and the session flags when joinAnswer_ holds DP_OK.
  while (!joinAnswer_ && Clock::now() < deadline) {
    Transmit(LinkFrameType::JoinRequest, GuidBytes(instance));
    changed_.wait_for(lock, std::chrono::milliseconds(settings_.RetransmitMs), [&] { return joinAnswer_.has_value(); });
  }
  if (!joinAnswer_) return DPERR_TIMEOUT;
  if (*joinAnswer_ != DP_OK) return *joinAnswer_;
  instance_ = instance;
  *ownId = ownId_;
  return DP_OK;
}

bool LinkProvider::Send(int32_t to, const uint8_t* message, size_t size) {
  if (!message || size == 0 || size > kMaxGameMessageSize) return false;
  std::lock_guard<std::mutex> guard(mutex_);
  // With nobody joined, a message to everyone (0) succeeds without being sent, while one to a
  // particular id fails. Outside a session both fail.
  if (!bInSession_ || peerId_ == 0 || (to != 0 && to != peerId_)) return to == 0 && bInSession_;
  waiting_.emplace_back(message, message + size);
  SendOutstanding();
  return true;
}

void LinkProvider::Close() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Bye is sent once and not acknowledged; if it is lost, the other end notices through its
    // keepalive timeout.
    if (peerId_ != 0 && phase_ == Phase::Linked) Transmit(LinkFrameType::Bye, {});
    stop_ = true;
  }
  wakeup_.Wake();
  // Joined without holding mutex_, since the thread takes it on each pass and would otherwise
  // never reach its stop check.
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> guard(mutex_);
  tty_.Close();
  phase_ = Phase::Closed;
  bHosting_ = bInSession_ = false;
  ownId_ = peerId_ = 0;
  heard_.reset();
  ResetSequences();
}

int32_t LinkProvider::HostId() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!bInSession_) return 0;
  // When a joiner loses its peer, LosePeer makes it host in the same step, so the cleared peerId_
  // is not returned here during a session.
  return bHosting_ ? ownId_ : peerId_;
}

bool LinkProvider::IsHost() {
  std::lock_guard<std::mutex> guard(mutex_);
  return bHosting_;
}

void LinkProvider::Run() {
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (stop_) return;
    }
    // The terminal is closed only here, when it is gone (ReadDevice), or by
    // Close after this thread has ended; a closed one is not waited on.
    const platform::net::IoHandle* handles[] = {&wakeup_.ReadEnd(), &tty_};
    bool readable[2];
    platform::net::WaitReadable(handles, readable, 2, kServeWaitMs);
    wakeup_.Drain();
    ServeOnce();
  }
}

void LinkProvider::ServeOnce() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (stop_) return;
  ReadDevice();
  while (std::optional<std::string> line = reader_.NextLine()) HandleLine(*line);
  while (std::optional<LinkFrame> frame = reader_.NextFrame()) {
    if (phase_ == Phase::Linked) HandleFrame(*frame);
  }
  auto now = Clock::now();
  bool calling = phase_ == Phase::Dialling || phase_ == Phase::Answering;
  // Only a dialling modem gives up after ModemTimeoutMs; an answering one waits for a call without
  // limit.
  if (calling && now - phaseStarted_ > std::chrono::milliseconds(settings_.ModemTimeoutMs) &&
      phase_ == Phase::Dialling) {
    Trace("no answer to the call");
    phase_ = Phase::Closed;
  }
  // This also ends the session with the peer after LoseDevice, which only changes the phase.
  // Without a peer the call does nothing.
  if (phase_ != Phase::Linked) {
    LosePeer();
    return;
  }
  // The whole window is sent again, because the receiver keeps no frame that arrives ahead of a
  // missing one. Numbers wrap at 256: with firstUnacked_ at 254, three messages go out as 254, 255
  // and 0.
  if (!unacked_.empty() && now - lastTransmit_ > std::chrono::milliseconds(settings_.RetransmitMs)) {
    for (size_t i = 0; i < unacked_.size(); ++i) {
      Transmit(LinkFrameType::Data, unacked_[i], static_cast<uint8_t>(firstUnacked_ + i));
    }
  }
  KeepAlive();
}

void LinkProvider::ReadDevice() {
  uint8_t bytes[1024];
  while (tty_.IsOpen()) {
    long got = platform::net::ReadAvailable(tty_, bytes, sizeof bytes);
    if (got == platform::net::kReadWouldBlock) return;
    if (got <= 0) {
      LoseDevice();
      return;
    }
    reader_.Append(bytes, static_cast<size_t>(got));
  }
}

// A hang-up or a read error: the device is gone (a serial adapter pulled
// out, the far end of a pseudo-terminal closed). The link ends as a lost
// connection, and the device is closed, since a hung-up terminal reads as
// ready for ever and would keep this thread from ever waiting.
void LinkProvider::LoseDevice() {
  Trace("the device is gone");
  tty_.Close();
  phase_ = Phase::Closed;
}

void LinkProvider::HandleLine(const std::string& line) {
  switch (phase_) {
    case Phase::Dialling:
      // Matched as a prefix because modems may add the speed, as in "CONNECT 9600".
      if (StartsWith(line, "CONNECT")) {
        phase_ = Phase::Linked;
        lastHeard_ = Clock::now();
      } else if (IsCallFailure(line)) {
        Trace("the call failed");
        phase_ = Phase::Closed;
      }
      return;
    case Phase::Answering:
      if (line == "RING") {
        WriteRaw("ATA\r");
      } else if (StartsWith(line, "CONNECT")) {
        phase_ = Phase::Linked;
        lastHeard_ = Clock::now();
      }
      return;
    case Phase::Linked:
      if (settings_.bModem && line == "NO CARRIER") {
        Trace("the carrier is lost");
        LosePeer();
        // An answering modem goes back to waiting for the next call. A dialling one stays Closed
        // until StartLink is called again and redials.
        phase_ = settings_.PhoneNumber.empty() ? Phase::Answering : Phase::Closed;
        phaseStarted_ = Clock::now();
      }
      return;
    default: return;
  }
}

void LinkProvider::HandleFrame(const LinkFrame& frame) {
  auto now = Clock::now();
  if (now - windowStart_ > std::chrono::seconds(1)) {
    windowStart_ = now;
    windowFrames_ = 0;
  }
  // Frames of all types count towards the limit, and the count starts afresh once a second has
  // passed since windowStart_.
  if (++windowFrames_ > kMaxFramesPerSecond) {
    Trace("dropped a peer sending too many frames");
    LosePeer();
    return;
  }
  // Any frame within the limit proves that the peer is alive, not just a keepalive.
  lastHeard_ = now;
  switch (frame.Type) {
    case LinkFrameType::Data:
      HandleAck(frame.Ack);
      HandleData(frame);
      return;
    case LinkFrameType::Ack: HandleAck(frame.Ack); return;
    case LinkFrameType::EnumReply: {
      if (bInSession_) return;
      PayloadCursor cursor(frame.Payload);
      SessionListing listing;
      cursor.Bytes(listing.Instance.Bytes.data(), listing.Instance.Bytes.size());
      listing.CurrentPlayers = cursor.U8();
      listing.MaxPlayers = cursor.U8();
      listing.Name = cursor.ShortString(kMaxSessionNameLength);
      if (!cursor.AtEnd() || listing.MaxPlayers != kLinkPlayers || listing.CurrentPlayers > listing.MaxPlayers) return;
      heard_ = listing;
      heardAt_ = now;
      return;
    }
    case LinkFrameType::JoinAccept: {
      PayloadCursor cursor(frame.Payload);
      int32_t yourId = cursor.I32();
      int32_t hostId = cursor.I32();
      bool valid = cursor.AtEnd() && yourId >= 1 && yourId <= kMaxPlayerId && hostId >= 1 && hostId <= kMaxPlayerId &&
                   yourId != hostId;
      // The host repeats its answer to a repeated request. A second accept must stop here, or the
      // reset below would clear sequence numbers already in use.
      if (bInSession_ || joinAnswer_ || !valid) return;
      // The host resets when it admits the joiner, so both ends start counting from 0.
      ResetSequences();
      ownId_ = yourId;
      peerId_ = hostId;
      bInSession_ = true;
      bHosting_ = false;
      joinAnswer_ = DP_OK;
      changed_.notify_all();
      return;
    }
    case LinkFrameType::JoinRefused: {
      PayloadCursor cursor(frame.Payload);
      HRESULT result = cursor.I32();
      if (bInSession_ || joinAnswer_ || !cursor.AtEnd()) return;
      // A refusal carrying the success code is turned into an error, so Join cannot report success
      // without a session.
      joinAnswer_ = result == DP_OK ? DPERR_CANTADDPLAYER : result;
      changed_.notify_all();
      return;
    }
    case LinkFrameType::Bye:
      if (peerId_ != 0) LosePeer();
      return;
    case LinkFrameType::Keepalive: return;
    default: HandleHostFrame(frame); return;
  }
}

void LinkProvider::HandleHostFrame(const LinkFrame& frame) {
  if (!bHosting_ || !bInSession_) return;
  std::optional<SessionGuid> guid = ReadGuid(frame.Payload);
  if (!guid) return;
  // Answered only while the second place is free, hence the fixed count of one player in the
  // reply.
  if (frame.Type == LinkFrameType::EnumRequest && *guid == ApplicationGuid() && peerId_ == 0) {
    platform::ByteWriter reply;
    reply.Raw(instance_.Bytes.data(), instance_.Bytes.size());
    reply.U8(1);
    reply.U8(kLinkPlayers);
    WriteShortString(reply, sessionName_, kMaxSessionNameLength);
    Transmit(LinkFrameType::EnumReply, reply.bytes);
  } else if (frame.Type == LinkFrameType::JoinRequest) {
    if (!(*guid == instance_)) {
      platform::ByteWriter refusal;
      refusal.I32(DPERR_NOSESSIONS);
      Transmit(LinkFrameType::JoinRefused, refusal.bytes);
      return;
    }
    // Only the first request admits a player. Repeats skip this block, so the id stays the same,
    // the sequences are kept and the sink hears of the player once.
    if (peerId_ == 0) {
      ResetSequences();
      // Drawn again until it differs from the host's id; the joiner rejects an accept in which the
      // two are equal.
      do peerId_ = NewPlayerId();
      while (peerId_ == ownId_);
      sink_.DeliverSystemMessage(PlayerSystemMessage(DPSYS_CREATEPLAYERORGROUP, peerId_));
    }
    // A repeated request (its answer was lost) gets the same answer.
    platform::ByteWriter accept;
    accept.I32(peerId_);
    accept.I32(ownId_);
    Transmit(LinkFrameType::JoinAccept, accept.bytes);
  }
}

void LinkProvider::HandleData(const LinkFrame& frame) {
  if (!bInSession_ || peerId_ == 0) return;
  // Only the next frame in order is delivered. An early or repeated one is dropped but still
  // acknowledged below with expected_: if 5 was lost and 6 arrives, the answer says 5 and the
  // sender repeats from there.
  if (frame.Sequence == expected_) {
    ++expected_;
    if (!frame.Payload.empty() && frame.Payload.size() <= kMaxGameMessageSize) {
      sink_.DeliverPlayerMessage(peerId_, ownId_, frame.Payload);
    }
  }
  Transmit(LinkFrameType::Ack, {});
}

void LinkProvider::HandleAck(uint8_t ack) {
  // The subtraction wraps, so with firstUnacked_ at 254 an ack of 1 covers three messages: 254,
  // 255 and 0. A stale ack of 253 gives 255, more than are outstanding, and is ignored.
  uint8_t covered = static_cast<uint8_t>(ack - firstUnacked_);
  if (covered == 0 || covered > unacked_.size()) return;
  for (uint8_t i = 0; i < covered; ++i) unacked_.pop_front();
  firstUnacked_ = ack;
  // Progress restarts the retransmit timer for the messages still outstanding.
  lastTransmit_ = Clock::now();
  SendOutstanding();
}

// A message gets its number when it enters the window, which keeps nextSequence_ equal to
// firstUnacked_ plus the size of unacked_, modulo 256. Retransmission relies on this to work out
// each number again.
void LinkProvider::SendOutstanding() {
  while (unacked_.size() < kWindow && !waiting_.empty()) {
    unacked_.push_back(std::move(waiting_.front()));
    waiting_.pop_front();
    Transmit(LinkFrameType::Data, unacked_.back(), nextSequence_++);
  }
}

void LinkProvider::Transmit(LinkFrameType type, const std::vector<uint8_t>& payload, uint8_t sequence) {
  std::vector<uint8_t> bytes = EncodeLinkFrame({type, sequence, expected_, payload});
  // A failed write is not reported. The send times stay as they were, so the timers try again, and
  // a Data message remains in unacked_ until it is acknowledged.
  if (bytes.empty() || !platform::net::WriteAll(tty_, bytes.data(), bytes.size(), kWriteTimeoutMs)) return;
  lastSent_ = Clock::now();
  if (type == LinkFrameType::Data) lastTransmit_ = lastSent_;
}

void LinkProvider::KeepAlive() {
  auto now = Clock::now();
  if (now - lastSent_ > std::chrono::milliseconds(kKeepaliveMs)) Transmit(LinkFrameType::Keepalive, {});
  // Silence matters only once there is a peer. The phase stays Linked afterwards, so a player can
  // join again over the same line.
  if (peerId_ != 0 && now - lastHeard_ > std::chrono::milliseconds(settings_.KeepaliveTimeoutMs)) {
    Trace("lost a silent peer");
    LosePeer();
  }
}

void LinkProvider::LosePeer() {
  if (peerId_ == 0) return;
  int32_t gone = peerId_;
  // Cleared before the sink is told, so later calls find no peer and the loss is announced once.
  peerId_ = 0;
  ResetSequences();
  sink_.DeliverSystemMessage(PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, gone));
  // A joiner left alone takes over as host, and hears of it after the message that the old host is
  // gone.
  if (!bHosting_ && bInSession_) {
    bHosting_ = true;
    sink_.DeliverSystemMessage(PlainSystemMessage(DPSYS_HOST));
  }
}

// Also drops messages queued for the old peer, so they do not reach the next one.
void LinkProvider::ResetSequences() {
  nextSequence_ = firstUnacked_ = expected_ = 0;
  unacked_.clear();
  waiting_.clear();
}

void LinkProvider::WriteRaw(const std::string& text) {
  platform::net::WriteAll(tty_, reinterpret_cast<const uint8_t*>(text.data()), text.size(), kWriteTimeoutMs);
}
