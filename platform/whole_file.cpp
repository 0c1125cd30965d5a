#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>

#include "platform/file_paths.h"
#include "platform/raw_file.h"

namespace platform {
namespace {

constexpr const char* kTemporarySuffix = ".tmp";

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += size_t(count);
  }
  return true;
}

// Writes the temporary file, with the mode of the file it replaces when there
// is one, and flushes it to the disk; removes it again when that fails.
bool WriteTemporary(const std::string& temporary, const std::vector<uint8_t>& bytes,
                    std::optional<mode_t> keptMode = std::nullopt) {
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = (!keptMode || ::fchmod(fd, *keptMode) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) written = false;
  if (!written) ::unlink(temporary.c_str());
  return written;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is on the disk once its folder is flushed.
void FlushFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The permission bits of the file a replacement would take the place of;
// nullopt when there is no such file. False when the file must be kept, as a
// plain write would keep it: the process may not write it, or none of its
// write bits is set; and when it is no regular file (a folder, a named pipe) (the superuser passes every permission check, but a file
// made read-only stays read-only for it too).
bool MayReplace(const std::string& path, std::optional<mode_t>& mode) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT;
  mode = info.st_mode & 07777;
  return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

WholeFileRead ReadWholeFile(std::string_view gamePath, size_t maxBytes, std::vector<uint8_t>& bytes) {
  bytes.clear();
  int fd = OpenRegularFileToRead(ResolvePath(gamePath));
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? WholeFileRead::Missing : WholeFileRead::Failed;
  bytes.resize(maxBytes);
  size_t done = 0;
  bool failed = false;
  while (done < maxBytes) {
    ssize_t count = ::read(fd, bytes.data() + done, maxBytes - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) failed = true;
    if (count <= 0) break;
    done += size_t(count);
  }
  ::close(fd);
  bytes.resize(done);
  return failed ? WholeFileRead::Failed : WholeFileRead::Read;
}

bool ReplaceWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes) {
  std::string path = ResolvePath(gamePath);
  std::string temporary = path + kTemporarySuffix;
  std::optional<mode_t> mode;
  if (!MayReplace(path, mode) || !WriteTemporary(temporary, bytes, mode)) return false;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  FlushFolder(path);
  return true;
}

WholeFileCreate CreateWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes) {
  std::string path = ResolvePath(gamePath);
  std::string temporary = path + kTemporarySuffix;
  if (!WriteTemporary(temporary, bytes)) return WholeFileCreate::Failed;
  // link refuses an existing name, so a file made meanwhile is kept.
  int linked = ::link(temporary.c_str(), path.c_str());
  int linkError = errno;
  ::unlink(temporary.c_str());
  if (linked != 0) return linkError == EEXIST ? WholeFileCreate::Exists : WholeFileCreate::Failed;
  FlushFolder(path);
  return WholeFileCreate::Created;
}

void RemoveReplacementLeftover(std::string_view gamePath) {
  std::string temporary = ResolvePath(gamePath) + kTemporarySuffix;
  struct stat info;
  if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(temporary.c_str());
}

void FailWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool MakeFolder(std::string_view gamePath) {
  std::string path = ResolvePath(gamePath);
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  struct stat info;
  return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
