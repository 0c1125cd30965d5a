/*
 * Reads little-endian values from a stream against a byte budget. Every read goes through Take,
 * whose first failure is lasting: later reads give zeros, so a loader can read on and ask
 * CheckCount or CheckEnd afterwards. An error is reported once per stream.
 */
#include "render/model_stream.h"

#include <cstring>

#include "core/error_report.h"
#include "platform/byte_order.h"

ModelStream::ModelStream(std::istream& in, uint64_t size, std::string path)
    : in_(in), remaining_(size), path_(std::move(path)) {}

bool ModelStream::Take(void* destination, size_t size) {
  if (!good_ || size > remaining_) {
    good_ = false;
    // Zeroed so the readers, which ignore the result, return 0 and not stack garbage.
    std::memset(destination, 0, size);
    return false;
  }
  in_.read(static_cast<char*>(destination), std::streamsize(size));
  if (!in_) {
    good_ = false;
    std::memset(destination, 0, size);
    return false;
  }
  remaining_ -= size;
  return true;
}

int32_t ModelStream::Int32() {
  uint8_t bytes[4];
  Take(bytes, 4);
  return platform::LoadLEInt32(bytes);
}

float ModelStream::Float() {
  uint8_t bytes[4];
  Take(bytes, 4);
  return platform::LoadLEFloat(bytes);
}

uint8_t ModelStream::Byte() {
  uint8_t byte;
  Take(&byte, 1);
  return byte;
}

uint16_t ModelStream::UInt16() {
  uint8_t bytes[2];
  Take(bytes, 2);
  return platform::LoadLE16(bytes);
}

std::string ModelStream::String() {
  std::string text;
  for (;;) {
    uint8_t c;
    if (!Take(&c, 1) || c == 0) break;
    // Characters past 255 are consumed but dropped, keeping the stream in step.
    if (text.size() < 255) text.push_back(char(c));
  }
  return text;
}

bool ModelStream::Holds(int64_t count, size_t recordSize) const {
  // Three records of 40 bytes need 120 remaining; testing the sign first keeps a negative count
  // from becoming a huge unsigned one.
  return good_ && count >= 0 && uint64_t(count) * recordSize <= remaining_;
}

bool ModelStream::CheckCount(int32_t count, size_t recordSize, const char* what) {
  if (!good_) return CheckEnd();
  if (Holds(count, recordSize)) return true;
  ReportError("Model Loading Error:\n  %s has a bad %s count (%d).\n", path_.c_str(), what, int(count));
  good_ = false;
  reported_ = true;
  return false;
}

bool ModelStream::CheckEnd() {
  if (good_) return true;
  if (!reported_) ReportError("Model Loading Error:\n  %s ends early.\n", path_.c_str());
  reported_ = true;
  return false;
}
