// kelvo-screen-player: plays a flight by what it sees. The game's input
// script captures a frame and follows a look file that does not exist yet;
// this program reads the frame, decides the keys as a person would at a
// person's pace, and writes them with the next capture and follow into that
// file, until the game ends.
//
// Usage: kelvo-screen-player CAPTURE_FOLDER LOOK_FOLDER FIRST_LOOK_PASS PASS_MS
//          GAME_PID left|right|land
//        kelvo-screen-player --window WINDOW_ID left|right|land
// left and right: a gun fight, turning that way after a pass; land: a
// career sortie's jumps to the final approach and the landing at home.
// With --window it plays in the game's window on $DISPLAY at the wall
// clock's pace instead (window_play.h), from the moment it starts.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/window/frame_capture.h"
#include "platform/window/show_pace.h"
#include "tools/frame_probe/rgb_picture.h"
#include "tools/screen_player/approach_pilot.h"
#include "tools/screen_player/gun_pilot.h"
#include "tools/screen_player/window_play.h"

namespace {

namespace fs = std::filesystem;

// The game's process is still there (Linux lists each process in /proc).
bool GameRuns(long pid) {
  std::error_code error;
  return fs::exists("/proc/" + std::to_string(pid), error);
}

// Waits for the frame of the look; false when the game ended first.
bool WaitForFrame(const fs::path& frame, long game) {
  std::error_code error;
  while (!fs::exists(frame, error)) {
    if (!GameRuns(game)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

fs::path LookFile(const fs::path& folder, uint32_t pass) { return folder / ("look-" + std::to_string(pass)); }

// The look's answer, renamed into place whole so the game never reads half.
bool WriteLook(const fs::path& folder, uint32_t pass, uint32_t nextLook, const std::string& seen,
               const std::vector<screen_player::KeyEvent>& keys) {
  const fs::path look = LookFile(folder, pass);
  const fs::path part = look.string() + ".part";
  {
    std::ofstream out(part);
    out << "# " << seen << "\n" << nextLook << " capture\n" << nextLook + 1 << " follow " << LookFile(folder, nextLook).string() << "\n";
    for (const screen_player::KeyEvent& key : keys) {
      out << key.pass << " key " << key.key << (key.down ? " down" : " up") << "\n";
    }
    if (!out) return false;
  }
  std::error_code error;
  fs::rename(part, look, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  const bool window = argc == 4 && std::string(argv[1]) == "--window";
  if (!window && argc != 7) {
    std::fprintf(stderr,
                 "usage: kelvo-screen-player CAPTURE_FOLDER LOOK_FOLDER FIRST_LOOK_PASS PASS_MS GAME_PID "
                 "left|right|land\n"
                 "       kelvo-screen-player --window WINDOW_ID left|right|land\n");
    return 2;
  }
  // In a window the game shows a picture and makes a pass 60 times a
  // second; the scripted runs name their pass's length.
  const screen_player::PersonPace pace(window ? platform::kShowPeriodMs : std::stod(argv[4]));
  const std::string mode = argv[window ? 3 : 6];
  screen_player::GunPilot gunPilot(pace, mode == "left");
  screen_player::ApproachPilot approachPilot(pace);
  const bool landing = mode == "land";
  auto look = [&](uint32_t at, const frame_probe::RgbPicture& picture) {
    return landing ? approachPilot.Look(at, picture) : gunPilot.Look(at, picture);
  };
  auto lastSeen = [&]() { return landing ? approachPilot.LastSeen() : gunPilot.LastSeen(); };
  if (window) return screen_player::PlayInWindow(std::stoul(argv[2], nullptr, 0), pace, look, lastSeen);
  const fs::path captures = fs::absolute(argv[1]);
  const fs::path looks = fs::absolute(argv[2]);
  uint32_t pass = static_cast<uint32_t>(std::stoul(argv[3]));
  const long game = std::stol(argv[5]);
  while (true) {
    const fs::path frame = captures / platform::CaptureFileName(pass);
    if (!WaitForFrame(frame, game)) return 0;
    std::string error;
    std::optional<frame_probe::RgbPicture> picture = frame_probe::ReadRgbPicture(frame.string(), error);
    if (!picture) {
      std::fprintf(stderr, "kelvo-screen-player: %s\n", error.c_str());
      return 1;
    }
    const std::vector<screen_player::KeyEvent> keys = look(pass, *picture);
    std::error_code ignored;
    fs::remove(frame, ignored);
    if (!WriteLook(looks, pass, pass + pace.lookEvery, lastSeen(), keys)) {
      std::fprintf(stderr, "kelvo-screen-player: cannot write the look at pass %u\n", pass);
      return 1;
    }
    pass += pace.lookEvery;
  }
}
