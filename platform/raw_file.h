#pragma once
// Low-level file calls on a descriptor opened by OpenFileToRead: the
// archive reader opens, seeks and reads with these, as the game did with the
// C library's _open, _lseek and _read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Opens a file for reading when it is a regular file; -1 with errno set
// otherwise (EINVAL for a folder, a named pipe or a device, which are
// refused without waiting for a writer).
int OpenRegularFileToRead(const std::string& path);
// Opens a game path (platform::ResolvePath) for reading; -1 on failure.
int OpenFileToRead(std::string_view gamePath);
// The new position, or -1 on failure.
int64_t SeekFile(int fd, int64_t offset);
// Bytes read (fewer at the end of the file), or -1 on failure.
int64_t ReadFile(int fd, void* buffer, size_t length);
// The file's size in bytes, or -1 on failure.
int64_t FileSize(int fd);
void CloseFile(int fd);

}  // namespace platform
