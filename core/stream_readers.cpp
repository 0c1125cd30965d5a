/*
 * Turns the next bytes of a stream into numbers or bounded strings and vets strings that will name
 * files. Both number readers fetch raw bytes through ReadFourBytes and leave the byte order to the
 * platform loaders.
 */
#include "core/stream_readers.h"

#include "platform/byte_order.h"

namespace {

void ReadFourBytes(std::istream& in, uint8_t (&bytes)[4]) {
  // Cleared first because a short read stores only the bytes it got.
  bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;
  in.read(reinterpret_cast<char*>(bytes), 4);
}

}  // namespace

int32_t ReadInt32(std::istream& in) {
  uint8_t bytes[4];
  ReadFourBytes(in, bytes);
  return platform::LoadLEInt32(bytes);
}

float ReadFloat(std::istream& in) {
  uint8_t bytes[4];
  ReadFourBytes(in, bytes);
  return platform::LoadLEFloat(bytes);
}

void ReadString(std::istream& in, char (&destination)[kStreamStringSize]) {
  int length = 0;
  for (int c = in.get(); c != std::istream::traits_type::eof() && c != 0; c = in.get()) {
    // One place stays free for the terminator; the excess is still consumed so that the next field
    // starts at its own first byte.
    if (length < kStreamStringSize - 1) destination[length++] = char(c);
  }
  destination[length] = '\0';
}

bool IsSafeDataPath(std::string_view path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
  if (path.size() >= 2 && path[1] == ':') return false;
  size_t start = 0;
  // Checks one component per pass; "a/.." fails on the second, from 2 to 4.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

int ReadFileName(std::istream& in, char (&destination)[kStreamStringSize]) {
  ReadString(in, destination);
  if (IsSafeDataPath(destination)) return 1;
  destination[0] = '\0';
  return 0;
}
