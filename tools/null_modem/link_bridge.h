#pragma once
// What passes between the two ends of a test link: a null-modem cable hands
// every byte from one end to the other; a pair of modems on one line first
// answer AT commands at each end, and a dial ("ATD...") rings the other end
// until it answers ("ATA"), which connects both ("CONNECT"). Connected, the
// bytes pass through until an end hangs up ("ATH" or closing its device),
// when the other hears "NO CARRIER". Commands are read only while an end is
// not connected, one line at a time up to the carriage return; a line
// longer than a modem's command buffer is refused with "ERROR".

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LinkBridge {
 public:
  static constexpr size_t kMaxCommandLength = 60;

  explicit LinkBridge(bool modems) : bModems(modems) {}

  // Bytes that arrived from an end (0 or 1).
  void Receive(int end, const uint8_t* data, size_t size);
  // The end's device was closed: a modem call on it ends.
  void HangUp(int end);
  // A dialled end's modem rings the other again (the caller paces this).
  void RingAgain();
  // What is to be written to an end; emptied by the call.
  std::vector<uint8_t> TakeOutput(int end);

 private:
  enum class State { Command, Dialling, Connected };
  struct End {
    State Mode = State::Command;
    std::string Line;
    bool bOverlong = false;
    std::vector<uint8_t> Out;
  };

  void Command(int end, const std::string& line);
  void Say(int end, const char* text);
  void Connect();
  End& Other(int end) { return ends_[1 - end]; }

  bool bModems;
  std::array<End, 2> ends_;
};
