#include "platform/file_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/raw_file.h"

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

// Whether `folder` holds an entry spelt exactly `name` (a dangling link
// counts), found without reading the folder.
bool HasExactEntry(const std::string& folder, const std::string& name) {
  struct stat status;
  return fstatat(AT_FDCWD, (folder + '/' + name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// The entry of `folder` whose name equals `name` ignoring case; an exact
// match wins over a case-folded one, so the folder is read only when there
// is none (the data folders hold up to a thousand files).
std::string MatchEntry(const std::string& folder, const std::string& name) {
  if (name == "." || name == ".." || HasExactEntry(folder, name)) return name;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return name;
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(name.c_str(), entry->d_name) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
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
  std::string path = ResolvePath(gamePath);
  bool readOnly = mode[0] == 'r' && std::strchr(mode, '+') == nullptr;
  if (!readOnly) return std::fopen(path.c_str(), mode);
  int fd = OpenRegularFileToRead(path);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, mode);
  if (!file) ::close(fd);
  return file;
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string OpenDescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::ifstream OpenInputFile(std::string_view gamePath, std::ios::openmode mode) {
  std::ifstream file;
  int fd = OpenRegularFileToRead(ResolvePath(gamePath));
  if (fd < 0) {
    file.setstate(std::ios::failbit);
    return file;
  }
  // The stream opens the regular file the descriptor holds, never what the
  // name may have become since the check, so the open cannot wait on a
  // named pipe put there meanwhile.
  file.open(OpenDescriptorPath(fd), mode | std::ios::in);
  ::close(fd);
  return file;
}

}  // namespace platform
