/*
 * Reads regular files through bare descriptors, which the caller must pass to CloseFile. Failures
 * give -1.
 */
#include "platform/raw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_paths.h"

namespace platform {

int OpenRegularFileToRead(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  // Once the file is known to be regular, clearing the flags restores ordinary blocking reads.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    // Set after close, which could change errno itself.
    errno = EINVAL;
    return -1;
  }
  return fd;
}

int OpenFileToRead(std::string_view gamePath) { return OpenRegularFileToRead(ResolvePath(gamePath)); }

int64_t SeekFile(int fd, int64_t offset) { return ::lseek(fd, off_t(offset), SEEK_SET); }

int64_t ReadFile(int fd, void* buffer, size_t length) {
  ssize_t count;
  do {
    // A signal restarts the read; a count below length is returned as it is, and 0 means end of
    // file.
    count = ::read(fd, buffer, length);
  } while (count < 0 && errno == EINTR);
  return count;
}

int64_t FileSize(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return -1;
  return info.st_size;
}

void CloseFile(int fd) { ::close(fd); }

}  // namespace platform
