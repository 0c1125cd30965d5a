#pragma once
// Field readers for the binary streams of the model files and the targets
// database: little-endian 32-bit values and zero-terminated strings of at
// most 255 characters. A read past the end of the stream leaves the missing
// bytes zero and the stream failed; callers test the stream.

#include <cstdint>
#include <istream>
#include <string_view>

inline constexpr int kStreamStringSize = 256;

int32_t ReadInt32(std::istream& in);
float ReadFloat(std::istream& in);

// Reads bytes up to a zero byte (or the end of the stream). Characters past
// the 255th are skipped; the result is always zero-terminated.
void ReadString(std::istream& in, char (&destination)[kStreamStringSize]);

// A name read from a data file that is about to become a file path must stay
// inside the data folders: not empty, not absolute (no leading separator, no
// drive letter) and without a ".." component.
bool IsSafeDataPath(std::string_view path);

// ReadString for a name that becomes a file path: 1 when the name passed
// IsSafeDataPath, else 0 with the destination emptied.
int ReadFileName(std::istream& in, char (&destination)[kStreamStringSize]);
