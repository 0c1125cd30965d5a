#pragma once
// The sequential reader of a model file, over the stream readers. Fields
// come little-endian in file order; the stream knows how many bytes are left, so every count read from
// the file can be checked against what the file can still hold before any
// memory is set aside for it. After the first short read the stream is bad
// and every later field reads as zero.

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "render/model/lit_vertex.h"

class ModelStream {
 public:
  ModelStream(std::istream& in, uint64_t size, std::string path);

  int32_t Int32();
  uint32_t UInt32() { return uint32_t(Int32()); }
  float Float();
  uint8_t Byte();
  uint16_t UInt16();
  // A zero-terminated string of at most 255 characters; a longer one is cut
  // and the rest of it skipped.
  std::string String();

  // True when `count` records of `recordSize` bytes can still follow: the
  // count is not negative and the file holds that many bytes.
  bool Holds(int64_t count, size_t recordSize) const;
  // Reports a count the file cannot hold and returns false, or true when it can.
  bool CheckCount(int32_t count, size_t recordSize, const char* what);

  bool Good() const { return good_; }
  // Reports "ends early" once, when the stream ran out; returns Good().
  bool CheckEnd();
  uint64_t Remaining() const;
  const std::string& Path() const { return path_; }

 private:
  template <typename Value>
  Value Checked(Value value);

  std::istream& in_;
  uint64_t size_;
  bool good_ = true;
  bool reported_ = false;
  std::string path_;
};

// Three vertex indices of one triangle, as a model file stores them.
using ModelFace = std::array<uint16_t, 3>;

// Reads `count` faces and checks the count against the file and every index
// against the `vertexCount` vertices they index; `what` names the records in
// the messages. False after reporting.
bool ReadFaces(ModelStream& stream, int32_t count, size_t vertexCount, const char* what,
               std::vector<ModelFace>& faces);

// Reads `count` vertex records (position, a normal the lit vertex has no
// room for, texture coordinates) as vertices of one colour; false after
// reporting a count the file cannot hold or its early end.
bool ReadLitVertices(ModelStream& stream, int32_t count, uint32_t colour, const char* what,
                     std::vector<D3DLVERTEX>& vertices);
