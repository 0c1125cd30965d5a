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

SaveError ErrorOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return SaveError::DiskFull;
    case EFBIG: return SaveError::TooLarge;
    case EROFS: return SaveError::ReadOnlyDisk;
    case EACCES:
    case EPERM: return SaveError::ReadOnlyFolder;
    case ENOENT:
    case ENOTDIR: return SaveError::NoFolder;
    case ELOOP: return SaveError::NotAFile;  // a link that leads to itself
    default: return SaveError::Failed;
  }
}

// errno tells why when it fails.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    done += size_t(count);
  }
  return true;
}

// Whatever has the temporary's name goes before the save makes its own:
// what a killed save left, a link, a named pipe, a device, an empty folder.
// Nothing found there is ever opened or followed. A folder that holds
// something is kept, and the save refused.
SaveError ClearTemporaryName(const std::string& temporary) {
  if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) return SaveError::None;
  if (errno != EISDIR && errno != EPERM) return ErrorOf(errno);
  if (::rmdir(temporary.c_str()) == 0) return SaveError::None;
  return errno == ENOTEMPTY || errno == EEXIST ? SaveError::TemporaryInTheWay : ErrorOf(errno);
}

// Makes the temporary file anew (never through a link, never an existing
// file), with the mode of the file it replaces when there is one, writes it
// and flushes it to the disk; removes it again when that fails.
SaveError WriteTemporary(const std::string& temporary, const std::vector<uint8_t>& bytes,
                         std::optional<mode_t> keptMode = std::nullopt) {
  if (SaveError cleared = ClearTemporaryName(temporary); cleared != SaveError::None) return cleared;
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return ErrorOf(errno);
  SaveError error = SaveError::None;
  if ((keptMode && ::fchmod(fd, *keptMode) != 0) || !WriteAll(fd, bytes) || ::fsync(fd) != 0) error = ErrorOf(errno);
  if (::close(fd) != 0 && error == SaveError::None) error = ErrorOf(errno);
  if (error != SaveError::None) ::unlink(temporary.c_str());
  return error;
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
// nullopt when there is no such file. The file is kept, as a plain write
// would keep it, when the process may not write it or none of its write bits
// is set (the superuser passes every permission check, but a file made
// read-only stays read-only for it too), and when it is no regular file (a
// folder, a named pipe).
SaveError MayReplace(const std::string& path, std::optional<mode_t>& mode) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? SaveError::None : ErrorOf(errno);
  mode = info.st_mode & 07777;
  if (!S_ISREG(info.st_mode)) return SaveError::NotAFile;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return SaveError::ReadOnlyFile;
  if (::access(path.c_str(), W_OK) == 0) return SaveError::None;
  return errno == EROFS ? SaveError::ReadOnlyDisk : SaveError::ReadOnlyFile;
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

SaveError ReplaceWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes) {
  std::string path = ResolvePath(gamePath);
  std::string temporary = path + kTemporarySuffix;
  std::optional<mode_t> mode;
  SaveError error = MayReplace(path, mode);
  if (error == SaveError::None) error = WriteTemporary(temporary, bytes, mode);
  if (error != SaveError::None) return error;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = ErrorOf(errno);
    ::unlink(temporary.c_str());
    return error;
  }
  FlushFolder(path);
  return SaveError::None;
}

WholeFileCreate CreateWholeFile(std::string_view gamePath, const std::vector<uint8_t>& bytes, SaveError* failure) {
  std::string path = ResolvePath(gamePath);
  std::string temporary = path + kTemporarySuffix;
  SaveError error = WriteTemporary(temporary, bytes);
  if (error == SaveError::None) {
    // link refuses an existing name, so a file made meanwhile is kept.
    int linked = ::link(temporary.c_str(), path.c_str());
    int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked == 0) {
      FlushFolder(path);
      return WholeFileCreate::Created;
    }
    if (linkError == EEXIST) return WholeFileCreate::Exists;
    error = ErrorOf(linkError);
  }
  if (failure) *failure = error;
  return WholeFileCreate::Failed;
}

const char* DescribeReadFailure(WholeFileRead read) {
  switch (read) {
    case WholeFileRead::Read: return "it was read";
    case WholeFileRead::Missing: return "the file is missing";
    case WholeFileRead::Failed: break;
  }
  return "the file cannot be read";
}

const char* DescribeSaveError(SaveError error) {
  switch (error) {
    case SaveError::None: return "it was saved";
    case SaveError::DiskFull: return "the disk is full";
    case SaveError::TooLarge: return "the file would be larger than the file size limit allows";
    case SaveError::ReadOnlyFile: return "the file is read-only";
    case SaveError::ReadOnlyFolder: return "its folder is read-only";
    case SaveError::ReadOnlyDisk: return "the disk is read-only";
    case SaveError::NotAFile: return "something that is not a file has its name";
    case SaveError::NotReadable: return "the stored file cannot be read";
    case SaveError::TemporaryInTheWay: return "a folder with files in it is in the way of its temporary file";
    case SaveError::NoFolder: return "its folder is missing and cannot be made";
    case SaveError::Failed: break;
  }
  return "the disk refused the write";
}

void RemoveReplacementLeftover(std::string_view gamePath) {
  ClearTemporaryName(ResolvePath(gamePath) + kTemporarySuffix);
}

void FailWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

SaveError MakeFolder(std::string_view gamePath) {
  std::string path = ResolvePath(gamePath);
  if (::mkdir(path.c_str(), 0755) == 0) return SaveError::None;
  if (errno != EEXIST) return ErrorOf(errno);
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? SaveError::None : SaveError::NoFolder;
}

}  // namespace platform
