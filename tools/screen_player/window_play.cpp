#include "tools/screen_player/window_play.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <set>
#include <thread>

#include "tools/screen_player/view_scale.h"
#include "tools/screen_player/window_eyes.h"
#include "tools/screen_player/x_keys.h"

namespace screen_player {
namespace {

using Clock = std::chrono::steady_clock;

// Asked to stop (SIGTERM, SIGINT): the play ends at the next look, with the
// keys still held let go, so none stays down in the X server.
volatile std::sig_atomic_t stopAsked = 0;
void AskToStop(int) { stopAsked = 1; }

class WallPasses {
 public:
  explicit WallPasses(double passMs) : passMs_(passMs), start_(Clock::now()) {}
  Clock::time_point TimeOf(uint32_t pass) const {
    return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(pass * passMs_));
  }
  uint32_t Now() const {
    return static_cast<uint32_t>(std::chrono::duration<double, std::milli>(Clock::now() - start_).count() / passMs_);
  }

 private:
  double passMs_;
  Clock::time_point start_;
};

// Sends the keys due before `until` at their times, the ones due together in
// one go, and keeps the set of keys held down.
bool PressDueKeys(XKeyboard& keyboard, const WallPasses& passes, uint32_t until, std::vector<KeyEvent>& pending,
                  std::set<std::string>& held) {
  while (!pending.empty() && pending.front().pass < until) {
    const uint32_t due = pending.front().pass;
    auto end = std::find_if(pending.begin(), pending.end(), [&](const KeyEvent& key) { return key.pass != due; });
    std::vector<KeyEvent> now(pending.begin(), end);
    pending.erase(pending.begin(), end);
    std::this_thread::sleep_until(passes.TimeOf(due));
    if (!keyboard.Send(now)) return false;
    for (const KeyEvent& key : now) key.down ? (void)held.insert(key.key) : (void)held.erase(key.key);
  }
  return true;
}

// The keys a look decided, for its line in the log: " | 20 SPACE down ...".
std::string KeysLine(const std::vector<KeyEvent>& keys) {
  std::string line = keys.empty() ? "" : " |";
  for (const KeyEvent& key : keys) {
    line += " " + std::to_string(key.pass) + " " + key.key + (key.down ? " down" : " up");
  }
  return line;
}

void LetGo(XKeyboard& keyboard, const std::set<std::string>& held) {
  std::vector<KeyEvent> up;
  for (const std::string& key : held) up.push_back({0, key, false});
  keyboard.Send(up);
}

}  // namespace

int PlayInWindow(unsigned long windowId, const PersonPace& pace, const LookAtFrame& look, const LastSeenLine& seen) {
  WindowEyes eyes(windowId);
  if (!eyes.Open()) {
    std::fprintf(stderr, "kelvo-screen-player: no X display\n");
    return 1;
  }
  XKeyboard keyboard;
  std::signal(SIGTERM, AskToStop);
  std::signal(SIGINT, AskToStop);
  const WallPasses passes(pace.passMs);
  std::vector<KeyEvent> pending;
  std::set<std::string> held;
  uint32_t pass = 0;
  while (!stopAsked) {
    if (!PressDueKeys(keyboard, passes, pass, pending, held)) {
      std::fprintf(stderr, "kelvo-screen-player: xdotool does not take the keys\n");
      LetGo(keyboard, held);
      return 1;
    }
    std::this_thread::sleep_until(passes.TimeOf(pass));
    const std::optional<frame_probe::RgbPicture> frame = eyes.Look(kFrameWidth, kFrameHeight);
    if (!frame) break;
    // Reading a window takes a few milliseconds through shared memory and a
    // tenth of a second or more without it on a busy machine, and the
    // picture may be as new as its end: the look counts from there, so every
    // key comes at least the reaction time after what it answers.
    const uint32_t seenAt = std::max(pass, passes.Now());
    const std::vector<KeyEvent> keys = look(seenAt, *frame);
    std::printf("%.2f s pass %u: %s%s\n", seenAt * pace.passMs / 1000.0, seenAt, seen().c_str(),
                KeysLine(keys).c_str());
    std::fflush(stdout);
    pending.insert(pending.end(), keys.begin(), keys.end());
    std::stable_sort(pending.begin(), pending.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.pass < b.pass; });
    // A look that came late (a busy machine) is followed by the next one due
    // from now, not by a burst of looks to catch up.
    pass = std::max(pass + pace.lookEvery, passes.Now());
  }
  LetGo(keyboard, held);
  return 0;
}

}  // namespace screen_player
