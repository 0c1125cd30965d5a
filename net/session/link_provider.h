#pragma once
// Two-player sessions over a serial cable or a modem on a terminal device.
// The link carries checked frames (link_frames.h); game messages are
// numbered, acknowledged and sent again until acknowledged (up to eight on
// the way), so they arrive once and in order through noise. A modem first
// dials the number given, or answers a ring when the number is blank; its
// "NO CARRIER" ends the link. The host answers enumeration and admits one
// joiner; when either side goes silent past the keepalive, or says goodbye,
// the other sees it leave, and a joiner left alone becomes host. A device
// that hangs up or fails a read ends the link as a lost connection.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/session/link_frames.h"
#include "net/session/session_provider.h"
#include "platform/net/io_handle.h"

struct LinkSettings {
  std::string Device;
  uint32_t Baud = 57600;
  bool bModem = false;
  std::string PhoneNumber;  // modem: blank answers a ring
  int KeepaliveTimeoutMs = 5000;
  int RetransmitMs = 300;
  int ModemTimeoutMs = 60000;
};

// Whether a phone number may be handed to the modem: digits and the dialling
// characters "*#,+ -()" only, at most 40, so it can never carry a command.
bool IsDialableNumber(const std::string& number);

class LinkProvider : public SessionProvider {
 public:
  static constexpr int kWindow = 8;
  static constexpr int kKeepaliveMs = 1000;
  static constexpr size_t kMaxFramesPerSecond = 2000;

  LinkProvider(const LinkSettings& settings, SessionSink& sink);
  ~LinkProvider() override;

  HRESULT EnumSessions(std::vector<SessionListing>& sessions) override;
  HRESULT Create(const SessionDesc& desc, int32_t* ownId) override;
  HRESULT Join(const SessionGuid& instance, int32_t* ownId) override;
  bool Send(int32_t to, const uint8_t* message, size_t size) override;
  void Close() override;
  int32_t HostId() override;

  bool IsHost();

 private:
  using Clock = std::chrono::steady_clock;
  enum class Phase { Closed, Dialling, Answering, Linked };

  bool StartLink();
  void Run();
  void ServeOnce();
  void ReadDevice();
  void LoseDevice();
  void HandleLine(const std::string& line);
  void HandleFrame(const LinkFrame& frame);
  void HandleHostFrame(const LinkFrame& frame);
  void HandleData(const LinkFrame& frame);
  void HandleAck(uint8_t ack);
  void Transmit(LinkFrameType type, const std::vector<uint8_t>& payload, uint8_t sequence = 0);
  void SendOutstanding();
  void KeepAlive();
  void LosePeer();
  void ResetSequences();
  void WriteRaw(const std::string& text);

  LinkSettings settings_;
  SessionSink& sink_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
  bool stop_ = false;
  platform::net::IoHandle tty_;
  platform::net::Wakeup wakeup_;
  LinkFrameReader reader_;
  Phase phase_ = Phase::Closed;
  Clock::time_point phaseStarted_;

  // The session.
  bool bHosting_ = false;
  bool bInSession_ = false;
  SessionGuid instance_;
  std::string sessionName_;
  int32_t ownId_ = 0;
  int32_t peerId_ = 0;
  std::optional<SessionListing> heard_;
  Clock::time_point heardAt_;
  std::optional<HRESULT> joinAnswer_;

  // Reliable delivery.
  uint8_t nextSequence_ = 0;  // of the next new Data frame
  uint8_t firstUnacked_ = 0;
  uint8_t expected_ = 0;      // the next Data frame to deliver
  std::deque<std::vector<uint8_t>> unacked_;  // sent, in sequence order from firstUnacked_
  std::deque<std::vector<uint8_t>> waiting_;  // not sent yet: the window is full
  Clock::time_point lastTransmit_;
  Clock::time_point lastHeard_;
  Clock::time_point lastSent_;
  Clock::time_point windowStart_;
  size_t windowFrames_ = 0;
};
