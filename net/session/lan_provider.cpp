/*
 * Runs one member of a LAN session: it finds sessions by UDP, keeps a TCP link to each other
 * member it could reach, and passes what arrives to the sink. Create or Join sets up the state and
 * starts a service thread, which accepts, reads and drops links in passes while callers write
 * through Send. mutex_ guards the shared state, and the thread lets go of it while it waits. An
 * accepted link stays in pending_ until a Join, or a greeting that matches an admission, makes it
 * a peer. When the host is lost, members work out its successor from the join order.
 */
#include "net/session/lan_provider.h"

#include <algorithm>
#include <cstdio>

#include "net/session/dp_results.h"
#include "net/session/enumeration_packets.h"
#include "platform/debug_trace.h"

using platform::net::Endpoint;
using platform::net::IoHandle;

namespace {

constexpr uint32_t kConnectTimeoutMs = 2000;
constexpr uint32_t kJoinReplyTimeoutMs = 3000;
// Frames are written with mutex_ held, so a member that stops reading can hold up the other calls
// for this long.
constexpr uint32_t kWriteTimeoutMs = 1000;
constexpr int kAdmissionTimeoutMs = 10000;
constexpr int kHeardSessionTimeoutMs = 3000;
// The longest wait between passes when nothing arrives; timeouts are noticed up to about this much
// late.
constexpr uint32_t kServeWaitMs = 100;

// The number is printed in hexadecimal, counts and ports included: port 5000 shows as 1388. Text
// too long for the buffer is cut off.
void Trace(const char* text, int32_t id) {
  char line[160];
  std::snprintf(line, sizeof line, "LAN: %s %X\n", text, id);
  platform::OutputDebugTrace(line);
}

}  // namespace

// A member with an established link. Peers are held by pointer, so the address of Link that Run
// waits on stays the same when the vector grows. bFailed only marks a peer; DropFailedPeers
// removes it later, so loops over peers_ can go on after a failed write.
struct LanProvider::Peer {
  int32_t Id = 0;
  uint32_t Order = 0;
  Endpoint ListenAt;
  IoHandle Link;
  LanFrameReader Reader;
  Clock::time_point LastHeard = Clock::now();
  Clock::time_point LastSent = Clock::now();
  Clock::time_point WindowStart = Clock::now();
  size_t WindowBytes = 0;
  size_t WindowFrames = 0;
  bool bFailed = false;
};

// An accepted link whose owner is not known yet. Hello keeps a greeting that came before the
// host's Admit, and Bytes counts everything read over the link's life. bDone asks ServeOnce to
// remove the entry, whether the link was refused or has moved to a peer.
struct LanProvider::PendingLink {
  IoHandle Link;
  Endpoint Remote;
  LanFrameReader Reader;
  Clock::time_point Opened = Clock::now();
  std::optional<LanHello> Hello;
  size_t Bytes = 0;
  bool bDone = false;
};

// The host's word that a newcomer will greet this member, with the token it must show. It is used
// up by a matching greeting or dropped when it expires.
struct LanProvider::Admission {
  LanMemberAddress Member;
  uint64_t Token = 0;
  Clock::time_point Expires;
};

LanProvider::LanProvider(const LanSettings& settings, SessionSink& sink) : settings_(settings), sink_(sink) {}

// Close joins the service thread, which must happen before thread_ is destroyed: destroying a
// joinable std::thread ends the program.
LanProvider::~LanProvider() { Close(); }

// Collects the replies to earlier requests, then sends a new one, whose answers a later call picks
// up. A caller therefore has to poll, and often enough that a session is heard again before its
// entry goes stale after 3 seconds.
HRESULT LanProvider::EnumSessions(std::vector<SessionListing>& sessions) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!enumerationClient_.IsOpen()) enumerationClient_ = platform::net::OpenUdp(0, 0);
  if (!enumerationClient_.IsOpen()) return DPERR_NOCONNECTION;
  uint8_t datagram[kMaxEnumerationDatagram];
  Endpoint from;
  long got;
  while ((got = platform::net::ReceiveDatagram(enumerationClient_, datagram, sizeof datagram, &from)) > 0) {
    std::optional<EnumerationReply> reply = DecodeEnumerationReply(datagram, static_cast<size_t>(got));
    if (!reply) continue;
    auto same = [&](const HeardSession& heard) { return heard.Listing.Instance == reply->Session.Instance; };
    // A newer reply replaces the older entry of the same session, so counts stay current and the
    // session is listed once.
    std::erase_if(heard_, same);
    // The reply carries only the TCP port; the host's address is taken from the datagram's sender.
    heard_.push_back({reply->Session, {from.address, reply->TcpPort}, Clock::now()});
  }
  auto stale = [](const HeardSession& heard) {
    return Clock::now() - heard.Heard > std::chrono::milliseconds(kHeardSessionTimeoutMs);
  };
  std::erase_if(heard_, stale);
  sessions.clear();
  for (const HeardSession& heard : heard_) {
    // Full sessions are kept in heard_ but not listed.
    if (heard.Listing.CurrentPlayers < heard.Listing.MaxPlayers) sessions.push_back(heard.Listing);
  }
  std::vector<uint8_t> request = EncodeEnumerationRequest(ApplicationGuid());
  // A host answers on the first free port of this range, so hosts sharing a machine sit on
  // different ports and all of them have to be asked.
  for (int i = 0; i < kEnumerationPorts; ++i) {
    Endpoint to{settings_.EnumerationAddress, static_cast<uint16_t>(settings_.EnumerationPort + i)};
    platform::net::SendDatagram(enumerationClient_, to, request.data(), request.size());
  }
  return DP_OK;
}

// Starts a session with this member as host. The service thread is started last, when the state it
// reads is complete.
HRESULT LanProvider::Create(const SessionDesc& desc, int32_t* ownId) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (inSession_) return DPERR_ALREADYINITIALIZED;
  ListenForLinks();
  if (!listener_.IsOpen()) return DPERR_CANTCREATESESSION;
  instance_ = NewSessionGuid();
  sessionName_ = desc.SessionName.substr(0, kMaxSessionNameLength);
  maxPlayers_ = desc.MaxPlayers;
  ownId_ = hostId_ = NewPlayerId();
  // The creator has order 0 and the first joiner gets 1; Successor picks the lowest order when a
  // host is lost.
  ownOrder_ = 0;
  nextOrder_ = 1;
  bHost_ = true;
  OpenEnumerationServer();
  inSession_ = true;
  *ownId = ownId_;
  Start();
  return DP_OK;
}

namespace {

// Waits for the host's answer to a join on the link; reader keeps what came
// after it.
std::optional<LanFrame> AwaitFrame(const IoHandle& link, LanFrameReader& reader, uint32_t timeoutMs) {
  // One deadline covers all the reads, so an answer that arrives in small pieces does not extend
  // the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  LanFrame frame;
  for (;;) {
    // The reader is asked before waiting, because the last read may already have completed the
    // frame.
    switch (reader.Next(frame)) {
      case LanFrameReader::Result::Frame: return frame;
      case LanFrameReader::Result::Malformed: return std::nullopt;
      case LanFrameReader::Result::NeedMore: break;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    const IoHandle* handles[] = {&link};
    bool readable[1];
    if (!platform::net::WaitReadable(handles, readable, 1, static_cast<uint32_t>(left.count()))) continue;
    uint8_t bytes[2048];
    long got = platform::net::ReadAvailable(link, bytes, sizeof bytes);
    if (got == platform::net::kReadWouldBlock) continue;
    if (got <= 0) return std::nullopt;
    reader.Append(bytes, static_cast<size_t>(got));
  }
}

// Writes to a link without touching a Peer's state, so it also serves links that have no peer in
// peers_ yet. It gives up after kWriteTimeoutMs.
bool WriteFrameTo(const IoHandle& link, LanFrameType type, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes = EncodeLanFrame(type, payload);
  return platform::net::WriteAll(link, bytes.data(), bytes.size(), kWriteTimeoutMs);
}

}  // namespace

// Joins a session that EnumSessions has heard of: links to its host, then greets the other members
// named in the welcome. mutex_ is held throughout, so other calls wait while it connects. Until a
// valid welcome arrives, only the listener has changed, and a failure closes it again.
HRESULT LanProvider::Join(const SessionGuid& instance, int32_t* ownId) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (inSession_) return DPERR_ALREADYINITIALIZED;
  auto heard = std::find_if(heard_.begin(), heard_.end(),
                            [&](const HeardSession& session) { return session.Listing.Instance == instance; });
  if (heard == heard_.end()) return DPERR_NOSESSIONS;
  Endpoint hostAt = heard->At;
  // The listener must be open before the Join frame is sent, since the frame carries its port,
  // where later joiners will connect.
  ListenForLinks();
  if (!listener_.IsOpen()) return DPERR_NOCONNECTION;

  auto host = std::make_unique<Peer>();
  host->Link = platform::net::ConnectTcp(hostAt, kConnectTimeoutMs);
  LanJoin join{instance, platform::net::LocalPort(listener_)};
  if (!host->Link.IsOpen() || !WriteFrameTo(host->Link, LanFrameType::Join, EncodeJoin(join))) {
    listener_.Close();
    return DPERR_NOCONNECTION;
  }
  std::optional<LanFrame> answer = AwaitFrame(host->Link, host->Reader, kJoinReplyTimeoutMs);
  std::optional<LanWelcome> welcome;
  if (answer && answer->Type == LanFrameType::Welcome) welcome = DecodeWelcome(answer->Payload);
  if (!welcome) {
    listener_.Close();
    std::optional<HRESULT> refused;
    if (answer && answer->Type == LanFrameType::Refused) refused = DecodeRefused(answer->Payload);
    // A refusal that carries DP_OK must not look like success, so it becomes DPERR_NOCONNECTION.
    return refused && *refused != DP_OK ? *refused : DPERR_NOCONNECTION;
  }

  ownId_ = welcome->YourId;
  hostId_ = host->Id = welcome->HostId;
  ownOrder_ = welcome->YourOrder;
  // Kept above the orders this member knows of, so that if it becomes host its joiners rank after
  // them.
  nextOrder_ = ownOrder_ + 1;
  host->ListenAt = hostAt;
  sessionName_ = welcome->SessionName;
  maxPlayers_ = welcome->MaxPlayers;
  instance_ = instance;
  // Added before the loop, so FindPeer also skips an entry that repeats the host's id. The host's
  // reader moves along with any bytes that followed the welcome.
  peers_.push_back(std::move(host));
  for (const LanWelcomeMember& member : welcome->Members) {
    if (member.Id == ownId_ || FindPeer(member.Id)) continue;
    auto peer = std::make_unique<Peer>();
    peer->Id = member.Id;
    peer->Order = member.Order;
    peer->ListenAt = {member.Address, member.Port};
    peer->Link = platform::net::ConnectTcp(peer->ListenAt, kConnectTimeoutMs);
    // The token shows the member that this is the newcomer the host announced. A member that
    // cannot be reached is left out, and the join goes on with the rest.
    if (!peer->Link.IsOpen() || !WriteFrameTo(peer->Link, LanFrameType::Hello, EncodeHello({ownId_, member.Token}))) {
      Trace("could not reach member", member.Id);
      continue;
    }
    nextOrder_ = std::max(nextOrder_, member.Order + 1);
    peers_.push_back(std::move(peer));
  }
  bHost_ = false;
  inSession_ = true;
  *ownId = ownId_;
  Start();
  return DP_OK;
}

// For one receiver the result tells whether its frame was written, and an unknown id gives false.
// For 0, everyone, it is true once the checks pass, even with no peers or a failed write.
bool LanProvider::Send(int32_t to, const uint8_t* message, size_t size) {
  if (!message || size == 0 || size > kMaxGameMessageSize) return false;
  std::lock_guard<std::mutex> guard(mutex_);
  if (!inSession_) return false;
  std::vector<uint8_t> payload = EncodeData(to, message, size);
  bool sent = to == 0;
  for (std::unique_ptr<Peer>& peer : peers_) {
    if (peer->bFailed || (to != 0 && peer->Id != to)) continue;
    // WriteFrame stands first so that it runs for each peer; after the || it would be skipped once
    // sent is true.
    sent = WriteFrame(*peer, LanFrameType::Data, payload) || (to == 0 && sent);
  }
  return sent;
}

// Says goodbye, stops the service thread, then clears the session so that Create or Join can be
// called again. It also works when no session was started.
void LanProvider::Close() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (std::unique_ptr<Peer>& peer : peers_) {
      if (!peer->bFailed) WriteFrame(*peer, LanFrameType::Bye, {});
    }
    stop_ = true;
  }
  // The lock is released by now, because the thread needs mutex_ to see stop_ and joining it with
  // the lock held would deadlock. The wake ends its wait early.
  wakeup_.Wake();
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> guard(mutex_);
  peers_.clear();
  pending_.clear();
  admissions_.clear();
  listener_.Close();
  enumerationServer_.Close();
  enumerationClient_.Close();
  inSession_ = bHost_ = false;
  ownId_ = hostId_ = 0;
}

int32_t LanProvider::HostId() {
  std::lock_guard<std::mutex> guard(mutex_);
  return inSession_ ? hostId_ : 0;
}

bool LanProvider::IsHost() {
  std::lock_guard<std::mutex> guard(mutex_);
  return bHost_;
}

size_t LanProvider::PendingLinkCount() {
  std::lock_guard<std::mutex> guard(mutex_);
  return pending_.size();
}

uint16_t LanProvider::LinkPort() {
  std::lock_guard<std::mutex> guard(mutex_);
  return platform::net::LocalPort(listener_);
}

// Create and Join call this with mutex_ held, so the new thread waits at its first lock until they
// return. stop_ must be reset first, or the thread would end at once after an earlier Close.
void LanProvider::Start() {
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
}

// Gathers the handles under the lock but waits without it, so that Send and the other calls can
// run in the meantime.
void LanProvider::Run() {
  for (;;) {
    std::vector<const IoHandle*> handles{&wakeup_.ReadEnd()};
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (stop_) return;
      handles.push_back(&listener_);
      handles.push_back(&enumerationServer_);
      for (const std::unique_ptr<Peer>& peer : peers_) handles.push_back(&peer->Link);
      for (const std::unique_ptr<PendingLink>& pending : pending_) handles.push_back(&pending->Link);
    }
    // Only this thread adds or removes links, so the handles stay valid
    // while it waits.
    std::vector<uint8_t> readable(handles.size());
    // The flags are not used afterwards: ServeOnce tries all links and relies on reads that would
    // block. They are bytes because std::vector<bool> has no array of bool to pass.
    platform::net::WaitReadable(handles.data(), reinterpret_cast<bool*>(readable.data()), handles.size(),
                                kServeWaitMs);
    // Drained before the pass, so a wake that comes during ServeOnce still ends the next wait.
    wakeup_.Drain();
    ServeOnce();
  }
}

// One pass of the service thread. The sink is called from here with mutex_ held, so it must not
// call back into a provider method that locks it. Failed peers are dropped last, which also takes
// in those that KeepLinksAlive has just marked.
void LanProvider::ServeOnce() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Close may have set stop_ while the thread was waiting.
  if (stop_) return;
  AcceptLinks();
  AnswerEnumeration();
  // Indexed because a NewHost frame can drop other peers during the loop; one that slips past the
  // index is read in the next pass. Peers without new bytes are read too, since their reader may
  // hold frames from before they became peers.
  for (size_t i = 0; i < peers_.size(); ++i) {
    if (!peers_[i]->bFailed) ReadPeer(*peers_[i]);
  }
  for (size_t i = 0; i < pending_.size(); ++i) ReadPending(*pending_[i]);
  const auto waiting = static_cast<int32_t>(pending_.size());
  std::erase_if(pending_, [waiting](const std::unique_ptr<PendingLink>& pending) {
    if (pending->bDone) return true;
    if (Clock::now() - pending->Opened <= std::chrono::milliseconds(kPendingLinkTimeoutMs)) return false;
    Trace("dropped a link silent past its time, of", waiting);
    return true;
  });
  std::erase_if(admissions_, [](const Admission& admission) { return Clock::now() > admission.Expires; });
  KeepLinksAlive();
  DropFailedPeers();
}

// Takes at most one full set of waiting links a pass, so the links taken
// are read before later ones can push them out.
void LanProvider::AcceptLinks() {
  if (!listener_.IsOpen()) return;
  for (size_t taken = 0; taken < kMaxPendingLinks; ++taken) {
    auto pending = std::make_unique<PendingLink>();
    pending->Link = platform::net::AcceptTcp(listener_, &pending->Remote);
    if (!pending->Link.IsOpen()) return;
    if (pending_.size() >= kMaxPendingLinks) {
      Trace("closed the oldest link not yet known, of", static_cast<int32_t>(pending_.size()));
      // Links are added at the back, so the first is the oldest.
      pending_.erase(pending_.begin());
    }
    pending_.push_back(std::move(pending));
  }
}

// The first free port of the range; the trace names it.
void LanProvider::ListenForLinks() {
  // Does nothing to a listener that is already open. The port may differ from settings_.LinkPort,
  // so others learn it from the enumeration reply or the Join frame.
  for (int i = 0; i < kLinkPorts && !listener_.IsOpen(); ++i) {
    listener_ = platform::net::ListenTcp(0, static_cast<uint16_t>(settings_.LinkPort + i));
  }
  char line[80];
  if (listener_.IsOpen()) {
    std::snprintf(line, sizeof line, "LAN: listening on TCP port %u\n", platform::net::LocalPort(listener_));
  } else {
    std::snprintf(line, sizeof line, "LAN: no free TCP port from %u\n", settings_.LinkPort);
  }
  platform::OutputDebugTrace(line);
}

// Answers only as host and while there is room, so a full session falls out of the others' lists
// when their entries go stale.
void LanProvider::AnswerEnumeration() {
  if (!enumerationServer_.IsOpen()) return;
  uint8_t datagram[kMaxEnumerationDatagram];
  Endpoint from;
  long got;
  while ((got = platform::net::ReceiveDatagram(enumerationServer_, datagram, sizeof datagram, &from)) > 0) {
    std::optional<SessionGuid> application = DecodeEnumerationRequest(datagram, static_cast<size_t>(got));
    // The count includes this member: with a maximum of 4 and three peers it is 4, and no reply is
    // sent.
    int32_t players = static_cast<int32_t>(peers_.size()) + 1;
    if (!application || !(*application == ApplicationGuid()) || !bHost_ || players >= maxPlayers_) continue;
    EnumerationReply reply{{instance_, sessionName_, players, maxPlayers_}, platform::net::LocalPort(listener_)};
    std::vector<uint8_t> bytes = EncodeEnumerationReply(reply);
    platform::net::SendDatagram(enumerationServer_, from, bytes.data(), bytes.size());
  }
}

// Adds the bytes to the current one-second window and tells whether the peer is within both
// limits. A read 0.9 s after the start adds to the old window; one at 1.1 s starts a new window
// from zero. Frames are counted by ReadPeer but reset here.
bool LanProvider::WithinBudget(size_t bytes, Clock::time_point& windowStart, size_t& windowBytes,
                               size_t& windowFrames) {
  if (Clock::now() - windowStart > std::chrono::seconds(1)) {
    windowStart = Clock::now();
    windowBytes = windowFrames = 0;
  }
  windowBytes += bytes;
  return windowBytes <= kMaxBytesPerSecond && windowFrames <= kMaxFramesPerSecond;
}

// First takes all waiting bytes, then handles the whole frames among them. Bytes that do not
// complete a frame still count as a sign of life.
void LanProvider::ReadPeer(Peer& peer) {
  uint8_t bytes[4096];
  bool closed = false;
  for (;;) {
    long got = platform::net::ReadAvailable(peer.Link, bytes, sizeof bytes);
    if (got == platform::net::kReadWouldBlock) break;
    if (got <= 0) {
      // What came before the end is still delivered.
      closed = true;
      break;
    }
    if (!WithinBudget(static_cast<size_t>(got), peer.WindowStart, peer.WindowBytes, peer.WindowFrames)) {
      Trace("dropped a flooding member", peer.Id);
      peer.bFailed = true;
      return;
    }
    peer.LastHeard = Clock::now();
    peer.Reader.Append(bytes, static_cast<size_t>(got));
  }
  LanFrame frame;
  for (;;) {
    LanFrameReader::Result result = peer.Reader.Next(frame);
    if (result == LanFrameReader::Result::NeedMore) {
      // The end of the link takes effect only now, when no whole frame is left.
      peer.bFailed = peer.bFailed || closed;
      return;
    }
    // The frame that makes the count exceed the limit is not handled.
    if (result == LanFrameReader::Result::Malformed || ++peer.WindowFrames > kMaxFramesPerSecond) {
      Trace("dropped a member sending malformed frames or too many", peer.Id);
      peer.bFailed = true;
      return;
    }
    HandlePeerFrame(peer, frame);
    // After a Bye or a bad frame, what the member sent behind it is ignored.
    if (peer.bFailed) return;
  }
}

// Handles a frame from an established member. Setting bFailed leads to the peer's removal; a frame
// that is merely ignored leaves the link up.
void LanProvider::HandlePeerFrame(Peer& peer, LanFrame& frame) {
  switch (frame.Type) {
    case LanFrameType::Data: {
      std::optional<LanData> data = DecodeData(frame.Payload);
      if (!data) {
        peer.bFailed = true;
      } else if (data->To != 0 && data->To != ownId_) {
        Trace("ignored a message addressed elsewhere from", peer.Id);
      } else {
        // The sender's id comes from the link, not from the message, so a member cannot speak for
        // another.
        sink_.DeliverPlayerMessage(peer.Id, ownId_, std::move(data->Message));
      }
      return;
    }
    case LanFrameType::Keepalive: return;
    case LanFrameType::Bye: peer.bFailed = true; return;
    case LanFrameType::Admit: {
      std::optional<LanAdmit> admit = DecodeAdmit(frame.Payload);
      if (!admit || peer.Id != hostId_) {
        // An unreadable Admit fails the link; a readable one from a member that is not the host is
        // only ignored.
        peer.bFailed = !admit;
        return;
      }
      auto expires = Clock::now() + std::chrono::milliseconds(kAdmissionTimeoutMs);
      admissions_.push_back({admit->Member, admit->Token, expires});
      // If this member has 3 as its next order and a newcomer with order 5 is admitted, the next
      // becomes 6.
      nextOrder_ = std::max(nextOrder_, admit->Member.Order + 1);
      // The newcomer's greeting travels on another link and may have arrived before this frame, so
      // waiting links are tried again.
      for (std::unique_ptr<PendingLink>& pending : pending_) AcceptAdmitted(*pending);
      return;
    }
    case LanFrameType::NewHost:
      // Taken only from the member next in line, and only once this member
      // has lost the host itself: while its link to the host holds, the
      // host stays.
      if (peer.Id == hostId_) return;
      if (bHost_ || peer.Id != Successor() || HostLinked()) {
        Trace("ignored a new-host claim from", peer.Id);
        return;
      }
      // Removes the lost host at once instead of at the end of the pass, so that hostId_ names
      // this peer before its next frames are handled; an Admit among them would otherwise be
      // ignored. The peer itself has not failed and stays.
      DropFailedPeers();
      return;
    default:
      Trace("dropped a member sending a frame out of place", peer.Id);
      peer.bFailed = true;
      return;
  }
}

// Reads a link until its owner is known. The loop stops at a valid greeting, so frames sent behind
// it stay in the reader and move to the peer.
void LanProvider::ReadPending(PendingLink& pending) {
  uint8_t bytes[1024];
  for (;;) {
    long got = platform::net::ReadAvailable(pending.Link, bytes, sizeof bytes);
    if (got == platform::net::kReadWouldBlock) break;
    pending.Bytes += got > 0 ? static_cast<size_t>(got) : 0;
    // The limit is 4096 bytes over the link's whole life. Unlike in ReadPeer, a closed link is
    // dropped with whatever it sent.
    if (got <= 0 || pending.Bytes > 4 * kMaxLanFramePayload) {
      pending.bDone = true;
      return;
    }
    pending.Reader.Append(bytes, static_cast<size_t>(got));
  }
  LanFrame frame;
  while (!pending.bDone && !pending.Hello) {
    LanFrameReader::Result result = pending.Reader.Next(frame);
    if (result == LanFrameReader::Result::NeedMore) return;
    if (result == LanFrameReader::Result::Malformed || !HandlePendingFrame(pending, frame)) pending.bDone = true;
  }
}

// Returns false when the link must be dropped. Only a Join, sent to the host, or a Hello can open
// a link.
bool LanProvider::HandlePendingFrame(PendingLink& pending, LanFrame& frame) {
  if (frame.Type == LanFrameType::Join && bHost_) {
    std::optional<LanJoin> join = DecodeJoin(frame.Payload);
    if (!join) return false;
    AdmitJoiner(pending, *join);
    return true;
  }
  if (frame.Type == LanFrameType::Hello) {
    pending.Hello = DecodeHello(frame.Payload);
    if (!pending.Hello) return false;
    // A link claiming a member's id, or this one's, is an impostor.
    if (pending.Hello->Id == ownId_ || FindPeer(pending.Hello->Id)) {
      Trace("refused a greeting as member", pending.Hello->Id);
      return false;
    }
    AcceptAdmitted(pending);
    return true;
  }
  return false;
}

// Run by the host. The newcomer's listening address is made of the address the link came from and
// the port named in its Join, as the link's own remote port is not one it listens on.
void LanProvider::AdmitJoiner(PendingLink& pending, const LanJoin& join) {
  // The pending entry is finished either way: a refused link goes with it, and an admitted one has
  // moved to a peer.
  pending.bDone = true;
  HRESULT refusal = DP_OK;
  if (!(join.Instance == instance_)) refusal = DPERR_NOSESSIONS;
  else if (static_cast<int32_t>(peers_.size()) + 1 >= maxPlayers_) refusal = DPERR_NONEWPLAYERS;
  if (refusal != DP_OK) {
    Trace("refused a joiner", refusal);
    WriteFrameTo(pending.Link, LanFrameType::Refused, EncodeRefused(refusal));
    return;
  }
  // Each member learns a token of its own for the newcomer, so a member
  // cannot greet another as the newcomer.
  const LanMemberAddress newcomer{UnusedPlayerId(), nextOrder_++, pending.Remote.address, join.ListenPort};
  LanWelcome welcome{newcomer.Id, ownId_, newcomer.Order, maxPlayers_, sessionName_, {}};
  // The same token goes to the member in its Admit and to the newcomer in the welcome, so the two
  // can match. The members are told first, but over other links, so the order of arrival is open.
  for (std::unique_ptr<Peer>& peer : peers_) {
    if (peer->bFailed) continue;
    const LanAdmit admit{newcomer, NewToken()};
    WriteFrame(*peer, LanFrameType::Admit, EncodeAdmit(admit));
    welcome.Members.push_back({{peer->Id, peer->Order, peer->ListenAt.address, peer->ListenAt.port}, admit.Token});
  }
  // If the welcome cannot be written, no peer is added; the admissions the members hold expire,
  // and the order number stays unused, which is harmless because orders are only compared.
  if (!WriteFrameTo(pending.Link, LanFrameType::Welcome, EncodeWelcome(welcome))) return;
  auto peer = std::make_unique<Peer>();
  peer->Id = newcomer.Id;
  peer->Order = newcomer.Order;
  peer->ListenAt = {newcomer.Address, newcomer.Port};
  peer->Link = std::move(pending.Link);
  peer->Reader = std::move(pending.Reader);
  peers_.push_back(std::move(peer));
  sink_.DeliverSystemMessage(PlayerSystemMessage(DPSYS_CREATEPLAYERORGROUP, newcomer.Id));
}

// A greeting waits for the host's word of its newcomer; once that has come,
// a token other than the one the host made for this pair is another
// member's (or made up), and the link is refused.
void LanProvider::AcceptAdmitted(PendingLink& pending) {
  // HandlePeerFrame tries all pending links, including those that have not greeted yet or whose
  // link has already moved to a peer.
  if (!pending.Hello || !pending.Link.IsOpen()) return;
  auto admitted = std::find_if(admissions_.begin(), admissions_.end(),
                               [&](const Admission& admission) { return admission.Member.Id == pending.Hello->Id; });
  // Without an admission the link stays pending, until one arrives or kPendingLinkTimeoutMs has
  // passed.
  if (admitted == admissions_.end() || FindPeer(pending.Hello->Id)) return;
  if (admitted->Token != pending.Hello->Token) {
    Trace("refused a greeting with a wrong token as", pending.Hello->Id);
    pending.bDone = true;
    return;
  }
  auto peer = std::make_unique<Peer>();
  peer->Id = admitted->Member.Id;
  peer->Order = admitted->Member.Order;
  peer->ListenAt = {admitted->Member.Address, admitted->Member.Port};
  peer->Link = std::move(pending.Link);
  peer->Reader = std::move(pending.Reader);
  // An admission serves for one greeting. It is erased only after its fields have been copied to
  // the peer.
  admissions_.erase(admitted);
  pending.bDone = true;
  int32_t id = peer->Id;
  peers_.push_back(std::move(peer));
  sink_.DeliverSystemMessage(PlayerSystemMessage(DPSYS_CREATEPLAYERORGROUP, id));
}

// Marks members not heard from in time and sends a Keepalive where nothing else was sent lately,
// so the other end keeps hearing this one. The send interval has to be shorter than the timeout
// for idle links to last.
void LanProvider::KeepLinksAlive() {
  auto now = Clock::now();
  for (std::unique_ptr<Peer>& peer : peers_) {
    if (peer->bFailed) continue;
    if (now - peer->LastHeard > std::chrono::milliseconds(settings_.KeepaliveTimeoutMs)) {
      Trace("lost a silent member", peer->Id);
      peer->bFailed = true;
    } else if (now - peer->LastSent > std::chrono::milliseconds(kKeepaliveMs)) {
      WriteFrame(*peer, LanFrameType::Keepalive, {});
    }
  }
}

// Searches from the start after each drop, because DropPeer changes peers_ and may mark more peers
// as failed when it announces a new host. Each turn removes a peer, so the loop ends.
void LanProvider::DropFailedPeers() {
  for (;;) {
    auto failed = std::find_if(peers_.begin(), peers_.end(), [](const auto& peer) { return peer->bFailed; });
    if (failed == peers_.end()) return;
    DropPeer((*failed)->Id);
  }
}

// The sink hears of the loss before any host change that follows. Losing the host moves the role
// at once.
void LanProvider::DropPeer(int32_t id) {
  std::erase_if(peers_, [&](const std::unique_ptr<Peer>& peer) { return peer->Id == id; });
  sink_.DeliverSystemMessage(PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, id));
  if (id != hostId_) return;
  // hostId_ still names the lost host here. If this member has order 1 and the others 2 and 3, it
  // becomes host; if another has order 1, that one is taken as host without waiting for its claim.
  hostId_ = Successor();
  if (hostId_ == ownId_) BecomeHost();
}

bool LanProvider::HostLinked() {
  Peer* host = FindPeer(hostId_);
  return host && !host->bFailed;
}

// The earliest-joined member other than the host, this one included.
int32_t LanProvider::Successor() const {
  // Starts from this member, so there is a result even with no peers. Failed peers are passed
  // over, so a host and its successor lost together still leave a live choice.
  int32_t successor = ownId_;
  uint32_t order = ownOrder_;
  for (const std::unique_ptr<Peer>& peer : peers_) {
    if (peer->Id != hostId_ && !peer->bFailed && peer->Order < order) {
      successor = peer->Id;
      order = peer->Order;
    }
  }
  return successor;
}

// Setting bHost_ opens the way for Join frames and enumeration replies. Members still linked to
// the old host ignore the announcement and come to the same choice when they lose it.
void LanProvider::BecomeHost() {
  bHost_ = true;
  for (std::unique_ptr<Peer>& peer : peers_) {
    if (!peer->bFailed) WriteFrame(*peer, LanFrameType::NewHost, {});
  }
  OpenEnumerationServer();
  sink_.DeliverSystemMessage(PlainSystemMessage(DPSYS_HOST));
}

// A failure only marks the peer, because callers may be looping over peers_. The wake matters when
// Send fails on another thread: the service thread then drops the peer without waiting out its
// interval.
bool LanProvider::WriteFrame(Peer& peer, LanFrameType type, const std::vector<uint8_t>& payload) {
  if (!WriteFrameTo(peer.Link, type, payload)) {
    peer.bFailed = true;
    wakeup_.Wake();
    return false;
  }
  peer.LastSent = Clock::now();
  return true;
}

// Takes the first free port of the range that EnumSessions asks. If none is free, the session runs
// on but does not answer requests.
void LanProvider::OpenEnumerationServer() {
  for (int i = 0; i < kEnumerationPorts && !enumerationServer_.IsOpen(); ++i) {
    enumerationServer_ = platform::net::OpenUdp(0, static_cast<uint16_t>(settings_.EnumerationPort + i));
  }
  if (!enumerationServer_.IsOpen()) Trace("no free enumeration port from", settings_.EnumerationPort);
}

// Draws ids until one is free, counting failed peers that have not been dropped yet as still using
// theirs.
int32_t LanProvider::UnusedPlayerId() const {
  for (;;) {
    int32_t id = NewPlayerId();
    bool taken = id == ownId_ || std::any_of(peers_.begin(), peers_.end(), [&](const auto& p) { return p->Id == id; });
    if (!taken) return id;
  }
}

// Also returns peers marked as failed, so HostLinked tests bFailed itself. The pointer is good
// until that peer is dropped.
LanProvider::Peer* LanProvider::FindPeer(int32_t id) {
  for (std::unique_ptr<Peer>& peer : peers_) {
    if (peer->Id == id) return peer.get();
  }
  return nullptr;
}
