// kelvo-null-modem cable|modem DEVICES_FILE: two pseudo-terminals joined as
// a null-modem cable, or as two modems on one telephone line (link_bridge.h),
// for two runs of the program to meet on. The two devices' paths go to
// DEVICES_FILE, one a line, once both exist (written whole, under a
// temporary name first). The bridge ends when both devices have been opened
// and both are closed again.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/net/io_handle.h"
#include "platform/net/tty.h"
#include "tools/null_modem/link_bridge.h"

namespace {

using platform::net::IoHandle;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kWaitMs = 20;
constexpr uint32_t kWriteTimeoutMs = 1000;
constexpr auto kRingPeriod = std::chrono::seconds(1);

int Usage() {
  std::fprintf(stderr, "usage: kelvo-null-modem cable|modem DEVICES_FILE\n");
  return 2;
}

bool WriteDevices(const std::string& file, const std::string (&names)[2]) {
  const std::string temporary = file + ".new";
  std::FILE* out = std::fopen(temporary.c_str(), "w");
  if (!out) return false;
  const bool written = std::fprintf(out, "%s\n%s\n", names[0].c_str(), names[1].c_str()) > 0;
  return std::fclose(out) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0;
}

// One end: the bridge's side of a pseudo-terminal and whether a run holds
// the other side open.
struct End {
  IoHandle Bridge;
  bool bInUse = false;
  bool bEverUsed = false;
};

// Reads what an end has written. What a run wrote just before it closed its
// device can still be read after the close, so a closed end is read too.
void Drain(End& end, int i, LinkBridge& bridge) {
  uint8_t bytes[4096];
  for (;;) {
    const long got = platform::net::ReadAvailable(end.Bridge, bytes, sizeof bytes);
    if (got <= 0) return;
    bridge.Receive(i, bytes, static_cast<size_t>(got));
  }
}

void Pump(End (&ends)[2], LinkBridge& bridge) {
  const IoHandle* waited[2];
  bool readable[2] = {};
  for (int i = 0; i < 2; ++i) waited[i] = ends[i].bInUse ? &ends[i].Bridge : nullptr;
  platform::net::WaitReadable(waited, readable, 2, kWaitMs);
  for (int i = 0; i < 2; ++i) Drain(ends[i], i, bridge);
  for (int i = 0; i < 2; ++i) {
    // Bytes for an end nobody holds are lost, as on a cable nobody listens to.
    const std::vector<uint8_t> out = bridge.TakeOutput(i);
    if (ends[i].bInUse && !out.empty()) platform::net::WriteAll(ends[i].Bridge, out.data(), out.size(), kWriteTimeoutMs);
  }
}

// Notes which ends a run holds; an end just closed has its last bytes passed
// on before its call hangs up.
void FollowUse(End (&ends)[2], LinkBridge& bridge) {
  for (int i = 0; i < 2; ++i) {
    const bool inUse = platform::net::PseudoTerminalInUse(ends[i].Bridge);
    if (ends[i].bInUse && !inUse) {
      Drain(ends[i], i, bridge);
      bridge.HangUp(i);
    }
    ends[i].bInUse = inUse;
    ends[i].bEverUsed |= inUse;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "cable") != 0 && std::strcmp(argv[1], "modem") != 0)) return Usage();
  End ends[2];
  std::string names[2];
  for (int i = 0; i < 2; ++i) {
    IoHandle device;
    if (!platform::net::OpenPseudoTerminal(ends[i].Bridge, device, names[i])) {
      std::fprintf(stderr, "kelvo-null-modem: no pseudo-terminal\n");
      return 1;
    }
  }
  if (!WriteDevices(argv[2], names)) {
    std::fprintf(stderr, "kelvo-null-modem: cannot write %s\n", argv[2]);
    return 1;
  }
  LinkBridge bridge(std::strcmp(argv[1], "modem") == 0);
  auto lastRing = Clock::now();
  for (;;) {
    FollowUse(ends, bridge);
    if (ends[0].bEverUsed && ends[1].bEverUsed && !ends[0].bInUse && !ends[1].bInUse) return 0;
    if (Clock::now() - lastRing >= kRingPeriod) {
      bridge.RingAgain();
      lastRing = Clock::now();
    }
    Pump(ends, bridge);
  }
}
