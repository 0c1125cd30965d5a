/*
 * Reads each field through a helper and then tests the stream, so a value cut short by the end of
 * the file becomes zero and good_ stays false from then on. Callers can therefore read several
 * fields in a row and ask CheckEnd once. ReadFaces and ReadLitVertices check their count first,
 * size the array, fill it, and only then test for the end.
 */
#include "render/model/model_stream.h"

#include "core/error_report.h"
#include "core/stream_readers.h"
#include "platform/byte_order.h"

ModelStream::ModelStream(std::istream& in, uint64_t size, std::string path)
    : in_(in), size_(size), path_(std::move(path)) {}

uint64_t ModelStream::Remaining() const {
  if (!good_) return 0;
  auto position = in_.tellg();
  // tellg gives -1 on a failed stream, which counts as nothing left.
  if (position < 0 || uint64_t(position) > size_) return 0;
  return size_ - uint64_t(position);
}

// Marks the stream bad once a read ran past its end.
template <typename Value>
Value ModelStream::Checked(Value value) {
  if (!good_ || !in_) {
    good_ = false;
    return Value{};
  }
  return value;
}

int32_t ModelStream::Int32() { return good_ ? Checked(ReadInt32(in_)) : 0; }

float ModelStream::Float() { return good_ ? Checked(ReadFloat(in_)) : 0.0f; }

uint8_t ModelStream::Byte() {
  if (!good_) return 0;
  // At the end of the file get sets the fail bit, so Checked turns the stream bad.
  int c = in_.get();
  return Checked(uint8_t(c == std::istream::traits_type::eof() ? 0 : c));
}

uint16_t ModelStream::UInt16() {
  // Braces fix the order of the two reads, low byte first.
  uint8_t bytes[2] = {Byte(), Byte()};
  return platform::LoadLE16(bytes);
}

std::string ModelStream::String() {
  if (!good_) return {};
  char text[kStreamStringSize];
  ReadString(in_, text);
  // A string that ran into the end of the file leaves nothing for the
  // fields that must follow it.
  return Checked(std::string(text));
}

bool ModelStream::Holds(int64_t count, size_t recordSize) const {
  // The sign is tested before the cast, which would turn -1 into a huge count. Ten records of 32
  // bytes need 320 bytes left.
  return good_ && count >= 0 && uint64_t(count) * recordSize <= Remaining();
}

bool ModelStream::CheckCount(int32_t count, size_t recordSize, const char* what) {
  if (!good_) return CheckEnd();
  if (Holds(count, recordSize)) return true;
  ReportError("Model Loading Error:\n  %s has a bad %s count (%d).\n", path_.c_str(), what, int(count));
  // Going bad makes later fields zero; reported_ keeps CheckEnd from adding a second message.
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

namespace {

constexpr size_t kFaceBytes = 6;
constexpr size_t kVertexBytes = 32;

}  // namespace

bool ReadFaces(ModelStream& stream, int32_t count, size_t vertexCount, const char* what,
               std::vector<ModelFace>& faces) {
  if (!stream.CheckCount(count, kFaceBytes, what)) return false;
  faces.resize(size_t(count));
  for (ModelFace& face : faces) {
    for (uint16_t& index : face) index = stream.UInt16();
  }
  // The end is tested before the indices, as a short read leaves zeros that could pass for valid
  // ones.
  if (!stream.CheckEnd()) return false;
  for (const ModelFace& face : faces) {
    for (uint16_t index : face) {
      if (index >= vertexCount) {
        ReportError("Model Loading Error:\n  %s has a %s index %d beyond its %d vertices.\n", stream.Path().c_str(),
                    what, int(index), int(vertexCount));
        return false;
      }
    }
  }
  return true;
}

bool ReadLitVertices(ModelStream& stream, int32_t count, uint32_t colour, const char* what,
                     std::vector<D3DLVERTEX>& vertices) {
  if (!stream.CheckCount(count, kVertexBytes, what)) return false;
  vertices.resize(size_t(count));
  for (D3DLVERTEX& v : vertices) {
    v.x = stream.Float();
    v.y = stream.Float();
    v.z = stream.Float();
    for (int skipped = 0; skipped < 3; ++skipped) stream.Float();
    v.reserved = 0;
    v.color = colour;
    v.specular = 0;
    v.tu = stream.Float();
    v.tv = stream.Float();
  }
  return stream.CheckEnd();
}
