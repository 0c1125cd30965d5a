#include "platform/file_paths.h"

#include <dirent.h>
#include <strings.h>

#include <vector>

namespace platform {
namespace {

std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

// The entry of `folder` whose name equals `name` ignoring case; an exact
// match wins over a case-folded one.
std::string MatchEntry(const std::string& folder, const std::string& name) {
  if (name == "." || name == "..") return name;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return name;
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (name == entry->d_name) {
      found = name;
      break;
    }
    if (found.empty() && strcasecmp(name.c_str(), entry->d_name) == 0) found = entry->d_name;
  }
  closedir(dir);
  return found.empty() ? name : found;
}

}  // namespace

std::string ResolvePath(std::string_view gamePath) {
  bool absolute = !gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\');
  std::string resolved = absolute ? "/" : "";
  for (const std::string& part : SplitComponents(gamePath)) {
    std::string folder = resolved.empty() ? "." : resolved;
    std::string match = MatchEntry(folder, part);
    if (!resolved.empty() && resolved.back() != '/') resolved.push_back('/');
    resolved += match;
  }
  return resolved.empty() ? "." : resolved;
}

FILE* OpenFile(std::string_view gamePath, const char* mode) {
  return std::fopen(ResolvePath(gamePath).c_str(), mode);
}

}  // namespace platform
