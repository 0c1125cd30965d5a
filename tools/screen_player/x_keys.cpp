#include "tools/screen_player/x_keys.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <map>

namespace screen_player {

std::string XKeyName(const std::string& scriptKey) {
  static const std::map<std::string, std::string> kNamed = {
      {"UP", "Up"}, {"DOWN", "Down"}, {"LEFT", "Left"}, {"RIGHT", "Right"}, {"SPACE", "space"}};
  const auto named = kNamed.find(scriptKey);
  if (named != kNamed.end()) return named->second;
  if (scriptKey.size() == 1) return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(scriptKey[0]))));
  return scriptKey;
}

XKeyboard::XKeyboard() {
  // An xdotool that ended makes the next write fail, not end this program.
  std::signal(SIGPIPE, SIG_IGN);
  xdotool_ = popen("xdotool -", "w");
}

XKeyboard::~XKeyboard() {
  if (xdotool_) pclose(xdotool_);
}

bool XKeyboard::Send(const std::vector<KeyEvent>& keys) {
  if (!xdotool_) return false;
  if (keys.empty()) return true;
  std::string line;
  for (const KeyEvent& key : keys) {
    const std::string name = XKeyName(key.key);
    // Key names are words of letters and digits: nothing else reaches xdotool.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); })) {
      return false;
    }
    // xdotool waits 12 ms after each key unless told not to: the fourth key
    // of a line would come some 40 ms after the first.
    line += (key.down ? "keydown --delay 0 " : "keyup --delay 0 ") + name + " ";
  }
  line += "\n";
  return std::fputs(line.c_str(), xdotool_) >= 0 && std::fflush(xdotool_) == 0;
}

}  // namespace screen_player
