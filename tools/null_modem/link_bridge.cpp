/*
 * Turns the bytes arriving from each end into bytes queued for the two ends. Receive passes them
 * straight across on a cable or in a connected call; otherwise it gathers a line, and Command
 * answers it and moves the Mode of the ends. Replies and passed bytes share one queue per end, so
 * they keep their order until TakeOutput empties it.
 */
#include "tools/null_modem/link_bridge.h"

#include <cctype>

namespace {

std::string Upper(const std::string& text) {
  std::string upper = text;
  // toupper is undefined for negative values other than EOF, which a plain char above 127 may be.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

void LinkBridge::Receive(int end, const uint8_t* data, size_t size) {
  End& self = ends_[end];
  for (size_t i = 0; i < size; ++i) {
    const uint8_t byte = data[i];
    // Tested for each byte, as a command can connect the call midway: when "ATA\rhi" answers a
    // dial, "hi" already crosses.
    if (!bModems || self.Mode == State::Connected) {
      Other(end).Out.push_back(byte);
      continue;
    }
    if (byte == '\r') {
      if (self.bOverlong) Say(end, "ERROR");
      else if (!self.Line.empty()) Command(end, Upper(self.Line));
      self.Line.clear();
      self.bOverlong = false;
    } else if (byte != '\n') {
      if (self.Line.size() < kMaxCommandLength) self.Line.push_back(static_cast<char>(byte));
      else self.bOverlong = true;
    }
  }
}

void LinkBridge::Command(int end, const std::string& line) {
  End& self = ends_[end];
  if (line.rfind("AT", 0) != 0) {
    Say(end, "ERROR");
  } else if (line.rfind("ATD", 0) == 0) {
    // A dialling end counts as busy too, so when both dial, the second gets BUSY and can still
    // answer.
    if (Other(end).Mode != State::Command) {
      Say(end, "BUSY");
      return;
    }
    self.Mode = State::Dialling;
    Say(1 - end, "RING");
  } else if (line.rfind("ATA", 0) == 0) {
    if (Other(end).Mode == State::Dialling) Connect();
    else Say(end, "NO CARRIER");
  } else if (line.rfind("ATH", 0) == 0) {
    HangUp(end);
    Say(end, "OK");
  } else {
    Say(end, "OK");
  }
}

void LinkBridge::Connect() {
  for (int end = 0; end < 2; ++end) {
    ends_[end].Mode = State::Connected;
    Say(end, "CONNECT 57600");
  }
}

void LinkBridge::HangUp(int end) {
  End& self = ends_[end];
  self.Line.clear();
  self.bOverlong = false;
  if (!bModems) return;
  // Read before Mode is reset; giving up an unanswered dial sends no NO CARRIER, since the other
  // end is still in Command.
  const bool call = self.Mode != State::Command;
  self.Mode = State::Command;
  if (call && Other(end).Mode == State::Connected) {
    Other(end).Mode = State::Command;
    Say(1 - end, "NO CARRIER");
  }
}

void LinkBridge::RingAgain() {
  for (int end = 0; end < 2; ++end) {
    if (ends_[end].Mode == State::Dialling) Say(1 - end, "RING");
  }
}

std::vector<uint8_t> LinkBridge::TakeOutput(int end) {
  std::vector<uint8_t> out;
  out.swap(ends_[end].Out);
  return out;
}

void LinkBridge::Say(int end, const char* text) {
  std::vector<uint8_t>& out = ends_[end].Out;
  const std::string line = std::string("\r\n") + text + "\r\n";
  out.insert(out.end(), line.begin(), line.end());
}
