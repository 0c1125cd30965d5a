#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <map>
#include <random>
#include <thread>

#include "net/session/link_frames.h"
#include "net/session/link_provider.h"
#include "platform/net/tty.h"
#include "tests/net/lan_session_fixture.h"

namespace {

using kelvo_test::CountSystem;
using kelvo_test::Member;
using kelvo_test::Received;
using platform::net::IoHandle;

struct PseudoTerminal {
  IoHandle outer;  // the test's end
  IoHandle inner;  // held open so the device stays
  std::string device;
  PseudoTerminal() { EXPECT_TRUE(platform::net::OpenPseudoTerminal(outer, inner, device)); }
};

ConnectionData LinkConnection(const std::string& device, bool modem, const std::string& phone = "") {
  ConnectionData connection;
  connection.Kind = modem ? ConnectionKind::Modem : ConnectionKind::SerialCable;
  connection.Link.Device = device;
  connection.Link.bModem = modem;
  connection.Link.PhoneNumber = phone;
  connection.Link.RetransmitMs = 60;
  return connection;
}

// Carries bytes between two terminals, late and now and then damaged, as a
// poor cable would.
class NoisyCable {
 public:
  NoisyCable(const IoHandle& a, const IoHandle& b, int damageOneIn) : a_(a), b_(b), damageOneIn_(damageOneIn) {
    thread_ = std::thread([this] { Run(); });
  }
  ~NoisyCable() {
    stop_ = true;
    thread_.join();
  }
  std::atomic<size_t> damaged{0};

 private:
  void Carry(const IoHandle& from, const IoHandle& to) {
    uint8_t bytes[512];
    long got = platform::net::ReadAvailable(from, bytes, sizeof bytes);
    if (got <= 0) return;
    for (long i = 0; i < got; ++i) {
      if (damageOneIn_ && random_() % damageOneIn_ == 0) {
        bytes[i] ^= 0x5A;
        ++damaged;
      }
    }
    platform::net::WriteAll(to, bytes, size_t(got), 1000);
  }
  void Run() {
    while (!stop_) {
      Carry(a_, b_);
      Carry(b_, a_);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  const IoHandle& a_;
  const IoHandle& b_;
  int damageOneIn_;
  std::mt19937 random_{1234};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::vector<uint32_t> NumbersFrom(const std::vector<Received>& got, int32_t from) {
  std::vector<uint32_t> numbers;
  for (const Received& message : got) {
    if (message.From == from) numbers.push_back(platform::LoadLE32(message.Bytes.data()));
  }
  return numbers;
}

// A frame that noise cuts short spoils only itself: the next good frame
// reads whole, whatever byte the cut frame ended on (an escape byte too).
TEST(LinkFrames, AFrameCutByNoiseSpoilsOnlyItself) {
  const LinkFrame cut{LinkFrameType::Data, 3, 1, {0x7E, 0x7D, 0x41, 0x42}};
  const LinkFrame good{LinkFrameType::Data, 4, 1, {0x11, 0x22, 0x33}};
  const std::vector<uint8_t> cutBytes = EncodeLinkFrame(cut);
  const std::vector<uint8_t> goodBytes = EncodeLinkFrame(good);
  const auto escape = std::find(cutBytes.begin() + 1, cutBytes.end(), uint8_t{0x7D});
  ASSERT_NE(escape, cutBytes.end());
  const size_t afterEscape = size_t(escape - cutBytes.begin()) + 1;
  for (size_t kept : {afterEscape, afterEscape - 1, afterEscape + 1, size_t(3)}) {
    std::vector<uint8_t> stream(cutBytes.begin(), cutBytes.begin() + std::ptrdiff_t(kept));
    stream.push_back(0x7E);  // the cut frame's closing flag, the bytes before it lost
    stream.insert(stream.end(), goodBytes.begin(), goodBytes.end());
    LinkFrameReader reader;
    reader.Append(stream.data(), stream.size());
    std::optional<LinkFrame> frame = reader.NextFrame();
    ASSERT_TRUE(frame) << "cut after " << kept << " bytes";
    EXPECT_EQ(frame->Sequence, 4) << "cut after " << kept << " bytes";
    EXPECT_EQ(frame->Payload, good.Payload) << "cut after " << kept << " bytes";
    EXPECT_EQ(reader.RejectedFrames(), 1u) << "cut after " << kept << " bytes";
  }
}

TEST(SerialLink, MessagesArriveOnceAndInOrderThroughNoiseAndDelay) {
  PseudoTerminal hostEnd, joinerEnd;
  NoisyCable cable(hostEnd.outer, joinerEnd.outer, 1500);
  Member host(LinkConnection(hostEnd.device, false));
  Member joiner(LinkConnection(joinerEnd.device, false));
  ASSERT_EQ(host.Host(2, "serial game"), DP_OK);
  ASSERT_EQ(joiner.JoinNamed("serial game"), DP_OK);
  ASSERT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 1; }));

  constexpr uint32_t kCount = 150;
  for (uint32_t n = 0; n < kCount; ++n) {
    ASSERT_TRUE(host.SendInt(0, n));
    ASSERT_TRUE(joiner.SendInt(host.id, 1000 + n));
  }
  ASSERT_TRUE(joiner.WaitFor([&](const auto& got) { return NumbersFrom(got, host.id).size() >= kCount; }));
  ASSERT_TRUE(host.WaitFor([&](const auto& got) { return NumbersFrom(got, joiner.id).size() >= kCount; }));
  std::vector<uint32_t> fromHost, fromJoiner;
  for (uint32_t n = 0; n < kCount; ++n) {
    fromHost.push_back(n);
    fromJoiner.push_back(1000 + n);
  }
  EXPECT_EQ(NumbersFrom(joiner.got, host.id), fromHost);
  EXPECT_EQ(NumbersFrom(host.got, joiner.id), fromJoiner);
  EXPECT_GT(cable.damaged.load(), 0u) << "the cable did damage bytes";

  joiner.directPlay.Close();
  EXPECT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1; }));
}

// The processor time this process used while the test waited `span`.
std::chrono::nanoseconds ProcessorTimeOver(std::chrono::milliseconds span) {
  auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  };
  const auto before = now();
  std::this_thread::sleep_for(span);
  return now() - before;
}

// A device that goes away (the far end of the line closed, as when a serial
// adapter is pulled out) ends the link as a lost connection: the host sees
// the joiner leave at once, not after the keepalive, and its link thread no
// longer wakes on the dead terminal: over a second the whole test process
// uses less than a tenth of a core (a thread reading the hung-up terminal
// over and over would use all of one).
TEST(SerialLink, AHungUpDeviceEndsTheLinkWithoutABusyThread) {
  PseudoTerminal hostEnd, joinerEnd;
  Member host(LinkConnection(hostEnd.device, false));
  Member joiner(LinkConnection(joinerEnd.device, false));
  {
    NoisyCable cable(hostEnd.outer, joinerEnd.outer, 0);
    ASSERT_EQ(host.Host(2, "serial game"), DP_OK);
    ASSERT_EQ(joiner.JoinNamed("serial game"), DP_OK);
    ASSERT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 1; }));
  }
  const auto hungUp = std::chrono::steady_clock::now();
  hostEnd.outer.Close();
  ASSERT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1; }));
  EXPECT_LT(std::chrono::steady_clock::now() - hungUp, std::chrono::seconds(2)) << "seen as lost, not as silent";
  EXPECT_LT(ProcessorTimeOver(std::chrono::seconds(1)), std::chrono::milliseconds(100));
}

// A modem on the far end of a terminal: answers commands, rings, connects
// and hangs up as the test tells it.
struct FakeModem {
  PseudoTerminal line;
  std::string heard;

  // Reads what the computer sent until the text shows up.
  bool Hears(const std::string& text, int timeoutMs = 3000) {
    for (int waited = 0; waited < timeoutMs; waited += 5) {
      uint8_t bytes[256];
      long got = platform::net::ReadAvailable(line.outer, bytes, sizeof bytes);
      if (got > 0) heard.append(reinterpret_cast<char*>(bytes), size_t(got));
      if (heard.find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  void Says(const std::string& text) {
    std::string line_text = "\r\n" + text + "\r\n";
    platform::net::WriteAll(line.outer, reinterpret_cast<const uint8_t*>(line_text.data()), line_text.size(), 1000);
  }
};

TEST(ModemLink, DialsAnswersConnectsAndSeesTheCarrierGo) {
  FakeModem hostModem, joinerModem;
  Member host(LinkConnection(hostModem.line.device, true, ""));
  Member joiner(LinkConnection(joinerModem.line.device, true, "555-0100"));
  ASSERT_EQ(host.Host(2, "modem game"), DP_OK);
  joiner.Sessions(0);  // starts the call
  ASSERT_TRUE(joinerModem.Hears("ATDT555-0100\r"));
  hostModem.Says("RING");
  ASSERT_TRUE(hostModem.Hears("ATA\r"));
  hostModem.Says("CONNECT 57600");
  joinerModem.Says("CONNECT 57600");
  {
    NoisyCable cable(hostModem.line.outer, joinerModem.line.outer, 0);
    ASSERT_EQ(joiner.JoinNamed("modem game"), DP_OK);
    ASSERT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 1; }));
    ASSERT_TRUE(joiner.SendInt(0, 7));
    ASSERT_TRUE(host.WaitFor([&](const auto& got) { return NumbersFrom(got, joiner.id).size() == 1; }));
  }
  hostModem.Says("NO CARRIER");
  joinerModem.Says("NO CARRIER");
  EXPECT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1; }));
  EXPECT_TRUE(joiner.WaitFor([](const auto& got) {
    return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1 && CountSystem(got, DPSYS_HOST) == 1;
  })) << "the joiner left alone hosts";
}

TEST(ModemLink, ABusyLineListsNoSessionAndDialsAgain) {
  FakeModem modem;
  Member joiner(LinkConnection(modem.line.device, true, "555-0199"));
  joiner.Sessions(0);
  ASSERT_TRUE(modem.Hears("ATDT555-0199\r"));
  modem.heard.clear();
  modem.Says("BUSY");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(joiner.Sessions(0).empty());
  EXPECT_TRUE(modem.Hears("ATDT555-0199\r")) << "the next look dials again";
}

TEST(ModemLink, OnlyDialableNumbersReachTheModem) {
  const std::pair<const char*, bool> cases[] = {
      {"555-0100", true},  {"+44 (20) 7946 0000", true}, {"9,,5550100", true}, {"*70#123", true},
      {"", false},         {"555;ATH", false},            {"555\rATZ", false},  {"5550100W", false},
      {"12345678901234567890123456789012345678901", false},
  };
  for (const auto& [number, dialable] : cases) EXPECT_EQ(IsDialableNumber(number), dialable) << number;
  FakeModem modem;
  Member joiner(LinkConnection(modem.line.device, true, "555;ATH"));
  EXPECT_TRUE(joiner.Sessions(0).empty());
  EXPECT_FALSE(modem.Hears("AT", 200)) << "nothing was sent to the modem";
}

}  // namespace
