/*
 * Turns link frames into escaped bytes, and a received byte stream back into frames and modem
 * text. EncodeLinkFrame builds the body, appends its CRC and escapes the result between two flags.
 * In the other direction Append takes bytes in pieces of any size, since the reader keeps its
 * place between calls, and EndFrame checks each closed frame and queues the good ones. NextFrame
 * and NextLine hand out the two queues, oldest first.
 */
#include "net/session/link_frames.h"

#include "net/session/payload_cursor.h"
#include "platform/byte_order.h"

namespace {

constexpr uint8_t kFlag = 0x7E;
constexpr uint8_t kEscape = 0x7D;
constexpr uint8_t kEscapeXor = 0x20;
constexpr size_t kFrameOverhead = 7;  // type, sequence, ack, length, check
constexpr size_t kMaxLineLength = 80;
constexpr size_t kMaxWaitingLines = 16;
// Bounds the type check in EndFrame, so Bye has to stay the last enumerator or later types are
// rejected.
constexpr uint8_t kLastType = static_cast<uint8_t>(LinkFrameType::Bye);

// A flag in the body goes out as 7D 5E and an escape as 7D 5D, so no raw 7E appears inside a
// frame.
void PutEscaped(std::vector<uint8_t>& out, uint8_t byte) {
  if (byte == kFlag || byte == kEscape) {
    out.push_back(kEscape);
    out.push_back(byte ^ kEscapeXor);
  } else {
    out.push_back(byte);
  }
}

}  // namespace

uint16_t Crc16Ccitt(const uint8_t* data, size_t size) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < size; ++i) {
    crc ^= static_cast<uint16_t>(data[i] << 8);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : crc << 1;
  }
  return crc;
}

std::vector<uint8_t> EncodeLinkFrame(const LinkFrame& frame) {
  if (frame.Payload.size() > kMaxLinkPayload) return {};
  platform::ByteWriter body;
  body.U8(static_cast<uint8_t>(frame.Type));
  body.U8(frame.Sequence);
  body.U8(frame.Ack);
  body.U16(static_cast<uint16_t>(frame.Payload.size()));
  body.Raw(frame.Payload.data(), frame.Payload.size());
  // The check is taken before escaping, and EndFrame verifies it after unescaping, so both sides
  // run over the same bytes.
  body.U16(Crc16Ccitt(body.bytes.data(), body.bytes.size()));
  std::vector<uint8_t> out{kFlag};
  for (uint8_t byte : body.bytes) PutEscaped(out, byte);
  out.push_back(kFlag);
  return out;
}

void LinkFrameReader::Append(const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    uint8_t byte = data[i];
    if (byte == kFlag) {
      // A flag after frame bytes closes the frame; any other opens one (two
      // flags in a row resynchronise after a lost byte).
      bool closing = inFrame_ && !frameBytes_.empty();
      if (closing) EndFrame();
      inFrame_ = !closing;
      frameBytes_.clear();
      escaped_ = overflow_ = false;
      continue;
    }
    if (!inFrame_) {
      // Text outside frames: modem responses.
      if (byte == '\r' || byte == '\n') {
        // Skipping empty lines makes CR LF count as one line end.
        if (!line_.empty() && lines_.size() < kMaxWaitingLines) lines_.push_back(line_);
        line_.clear();
      } else if (line_.size() < kMaxLineLength) {
        line_.push_back(static_cast<char>(byte));
      }
      continue;
    }
    if (byte == kEscape) {
      escaped_ = true;
      continue;
    }
    if (escaped_) {
      byte ^= kEscapeXor;
      escaped_ = false;
    }
    // At most 607 unescaped bytes are stored: 600 of payload and 7 of overhead.
    if (frameBytes_.size() >= kMaxLinkPayload + kFrameOverhead) {
      overflow_ = true;  // too long for any frame: dropped at its end
      continue;
    }
    frameBytes_.push_back(byte);
  }
}

void LinkFrameReader::EndFrame() {
  const std::vector<uint8_t>& b = frameBytes_;
  // The size test comes first because the subtractions of 2 would wrap on a shorter buffer.
  bool good = !overflow_ && b.size() >= kFrameOverhead &&
              Crc16Ccitt(b.data(), b.size() - 2) == platform::LoadLE16(b.data() + b.size() - 2);
  if (good) {
    PayloadCursor cursor(b.data(), b.size() - 2);
    LinkFrame frame;
    uint8_t type = cursor.U8();
    frame.Sequence = cursor.U8();
    frame.Ack = cursor.U8();
    size_t length = cursor.U16();
    frame.Payload = cursor.Rest();
    good = type >= 1 && type <= kLastType && length == frame.Payload.size() && length <= kMaxLinkPayload;
    frame.Type = static_cast<LinkFrameType>(type);
    // With 16 frames already waiting, a good frame is dropped without being counted as rejected.
    if (good && frames_.size() < kMaxWaitingLines) frames_.push_back(std::move(frame));
  }
  if (!good) ++rejected_;
}

std::optional<LinkFrame> LinkFrameReader::NextFrame() {
  if (frames_.empty()) return std::nullopt;
  LinkFrame frame = std::move(frames_.front());
  frames_.erase(frames_.begin());
  return frame;
}

std::optional<std::string> LinkFrameReader::NextLine() {
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.erase(lines_.begin());
  return line;
}
