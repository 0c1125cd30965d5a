/*
 * Plays short scripts of events into a LinkBridge and compares all the bytes that come out at its
 * two ends, first as a plain cable and then as a pair of modems. A script is a list of steps run
 * in order on a fresh bridge, so a case carries no state into the next. The last test leaves the
 * bridge class aside and checks, on a real pseudo terminal, how a held device is told from a
 * closed one.
 */
#include "tools/null_modem/link_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/io_handle.h"
#include "platform/net/tty.h"

namespace {

// One thing that happens to the bridge: bytes from an end, an end's device
// closed, or the ring period passing.
struct Step {
  // End counts for Bytes and HangUp, Text for Bytes alone; RingPeriod fills End with 0 merely to
  // complete the struct.
  enum Kind { Bytes, HangUp, Ring } What;
  int End;
  std::string Text;
};
Step From(int end, std::string text) { return {Step::Bytes, end, std::move(text)}; }
Step Closed(int end) { return {Step::HangUp, end, {}}; }
Step RingPeriod() { return {Step::Ring, 0, {}}; }

struct BridgeCase {
  const char* Name;
  bool bModems;
  std::vector<Step> Steps;
  std::string ToEnd0, ToEnd1;  // everything written to each end
};

// Both ends are drained after each step, whichever end acted, since a dial at one end writes RING
// at the other. The pieces are joined per end, so a case fixes the order of bytes at one end but
// not the order between the two.
std::string Outputs(const BridgeCase& c, std::string& toEnd1) {
  LinkBridge bridge(c.bModems);
  std::string out[2];
  for (const Step& step : c.Steps) {
    if (step.What == Step::Bytes) {
      bridge.Receive(step.End, reinterpret_cast<const uint8_t*>(step.Text.data()), step.Text.size());
    } else if (step.What == Step::HangUp) {
      bridge.HangUp(step.End);
    } else {
      bridge.RingAgain();
    }
    for (int end = 0; end < 2; ++end) {
      std::vector<uint8_t> bytes = bridge.TakeOutput(end);
      out[end].append(bytes.begin(), bytes.end());
    }
  }
  toEnd1 = out[1];
  return out[0];
}

const std::string kDial = "ATDT555-0100\r";
const std::string kConnect = "\r\nCONNECT 57600\r\n";
const std::string kRing = "\r\nRING\r\n";
const std::string kNoCarrier = "\r\nNO CARRIER\r\n";
const std::string kOk = "\r\nOK\r\n";
const std::string kError = "\r\nERROR\r\n";

TEST(LinkBridge, CableAndModemsPassWhatTheyShould) {
  // The length is given because the third byte is zero, where a plain C string would stop. The CR
  // and LF inside check that data is not taken for the end of a command.
  const std::string framed("\x7e\x01\x00\x0d\x0a\x7e", 6);
  // In the ring case the dial and the first period each write RING to end 1, ATA writes CONNECT to
  // both, and the second period adds nothing: two RINGs, then CONNECT. The overlong dial has four
  // characters more than kMaxCommandLength; it gets a single ERROR and no RING, and the AT after
  // it is read afresh, giving OK.
  const BridgeCase cases[] = {
      {"a cable passes every byte, commands too", false, {From(0, "ATDT1\r"), From(1, framed)}, framed, "ATDT1\r"},
      {"a modem answers a command at its own end only", true, {From(0, "AT&F\r\n")}, kOk, ""},
      {"commands are read in any case", true, {From(0, "atdt1\r"), From(1, "ata\r")}, kConnect, kRing + kConnect},
      {"a dial rings the other end, its answer connects both, then bytes pass",
       true,
       {From(0, kDial), From(1, "ATA\r"), From(0, framed), From(1, "ATDT2\r")},
       kConnect + "ATDT2\r",
       kRing + kConnect + framed},
      {"bytes before the call are commands, not passed on", true, {From(0, "hello\r")}, kError, ""},
      {"an answer without a call", true, {From(1, "ATA\r")}, "", kNoCarrier},
      {"a dial while the other end dials", true, {From(0, kDial), From(1, kDial)}, "", kRing + "\r\nBUSY\r\n"},
      {"the ring repeats only while the call waits",
       true,
       {From(0, kDial), RingPeriod(), From(1, "ATA\r"), RingPeriod()},
       kConnect,
       kRing + kRing + kConnect},
      {"a closed device ends the call: the other end hears NO CARRIER and takes commands again",
       true,
       {From(0, kDial), From(1, "ATA\r"), Closed(0), From(1, "ATZ\r")},
       kConnect,
       kRing + kConnect + kNoCarrier + kOk},
      {"ATH ends a call that waits", true, {From(0, kDial), From(0, "ATH\r"), RingPeriod()}, kOk, kRing},
      {"connected, a command is data", true, {From(0, kDial), From(1, "ATA\r"), From(1, "ATH\r")}, kConnect + "ATH\r",
       kRing + kConnect},
      {"a dialler that hangs up stops the ringing", true, {From(0, kDial), Closed(0), RingPeriod()}, "", kRing},
      {"an overlong line is refused whole, even a dial",
       true,
       {From(0, "ATDT" + std::string(LinkBridge::kMaxCommandLength, '1') + "\r"), From(0, "AT\r")},
       kError + kOk,
       ""},
      {"a line split over several reads", true, {From(0, "AT"), From(0, "DT1"), From(0, "\r")}, "", kRing},
  };
  for (const BridgeCase& c : cases) {
    std::string toEnd1;
    EXPECT_EQ(Outputs(c, toEnd1), c.ToEnd0) << c.Name;
    EXPECT_EQ(toEnd1, c.ToEnd1) << c.Name;
  }
}

// The bridge tells a device held open from one nobody holds: a run that
// closes its end hangs it up.
TEST(LinkBridge, SeesWhetherARunHoldsItsDevice) {
  // The bridge's end stays open throughout while the device is closed and opened again by name, so
  // the answer must follow the device's state both ways.
  platform::net::IoHandle bridgeEnd, device;
  std::string name;
  ASSERT_TRUE(platform::net::OpenPseudoTerminal(bridgeEnd, device, name));
  EXPECT_TRUE(platform::net::PseudoTerminalInUse(bridgeEnd));
  device.Close();
  EXPECT_FALSE(platform::net::PseudoTerminalInUse(bridgeEnd));
  platform::net::IoHandle reopened = platform::net::OpenTty(name, 57600);
  ASSERT_TRUE(reopened.IsOpen());
  EXPECT_TRUE(platform::net::PseudoTerminalInUse(bridgeEnd));
  // A handle that was never opened counts as not in use.
  EXPECT_FALSE(platform::net::PseudoTerminalInUse(platform::net::IoHandle()));
}

}  // namespace
