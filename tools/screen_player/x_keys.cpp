#include "tools/screen_player/x_keys.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <map>

extern char** environ;

namespace screen_player {

std::string XKeyName(const std::string& scriptKey) {
  static const std::map<std::string, std::string> kNamed = {
      {"UP", "Up"}, {"DOWN", "Down"}, {"LEFT", "Left"}, {"RIGHT", "Right"}, {"SPACE", "space"}};
  const auto named = kNamed.find(scriptKey);
  if (named != kNamed.end()) return named->second;
  if (scriptKey.size() == 1) return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(scriptKey[0]))));
  return scriptKey;
}

bool SendKeys(const std::vector<KeyEvent>& keys) {
  if (keys.empty()) return true;
  std::vector<std::string> words = {"xdotool"};
  for (const KeyEvent& key : keys) {
    words.push_back(key.down ? "keydown" : "keyup");
    words.push_back(XKeyName(key.key));
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace screen_player
