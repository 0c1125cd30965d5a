#pragma once
// Frames on a serial or modem link. Each frame is sent between two flag bytes
// (0x7E) with the flag and escape bytes escaped (0x7D, then the byte xor
// 0x20): the type, the sequence number, the acknowledgement (the next
// sequence number expected), the payload length (16-bit), the payload and a
// CRC-16/CCITT of all that. The reader drops any frame whose length, type or
// check is wrong and never keeps more than one frame's bytes; text between
// frames (modem responses) is handed out line by line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class LinkFrameType : uint8_t {
  Data = 1,      // a game message, sequenced and acknowledged
  Ack,           // acknowledges every Data frame before Ack
  EnumRequest,   // the application's id
  EnumReply,     // the session: instance, players, maximum, name
  JoinRequest,   // the session's instance
  JoinAccept,    // the joiner's id, then the host's id
  JoinRefused,   // the result code
  Keepalive,
  Bye,
};

constexpr size_t kMaxLinkPayload = 600;

struct LinkFrame {
  LinkFrameType Type = LinkFrameType::Keepalive;
  uint8_t Sequence = 0;
  uint8_t Ack = 0;
  std::vector<uint8_t> Payload;
};

uint16_t Crc16Ccitt(const uint8_t* data, size_t size);

// The frame with its flags, escaped; nothing for a payload over the limit.
std::vector<uint8_t> EncodeLinkFrame(const LinkFrame& frame);

class LinkFrameReader {
 public:
  void Append(const uint8_t* data, size_t size);
  // The next good frame, if one is complete.
  std::optional<LinkFrame> NextFrame();
  // The next line of text received outside frames (without its line end).
  std::optional<std::string> NextLine();
  size_t RejectedFrames() const { return rejected_; }

 private:
  void EndFrame();

  std::vector<uint8_t> frameBytes_;
  bool inFrame_ = false;
  bool escaped_ = false;
  bool overflow_ = false;
  std::vector<LinkFrame> frames_;
  std::string line_;
  std::vector<std::string> lines_;
  size_t rejected_ = 0;
};
