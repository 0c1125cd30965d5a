#pragma once
// Writes model files (".mdl"): the shared header and material block, and the
// body of the object model (type 1). Every field is written in the order the
// loader reads it, little-endian, strings zero-terminated.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/byte_order.h"

namespace writers {

using Vec3 = std::array<float, 3>;
using Rgb = std::array<uint8_t, 3>;

struct MaterialRecord {
  std::string name;
  std::string texturePath;  // empty: untextured
  Rgb ambient{0, 0, 0};
  Rgb diffuse{0, 0, 0};
  Rgb specular{0, 0, 0};
  float emissive = 0.0f;
  float transparency = 0.0f;
};

// Position, normal and texture coordinates, in model axes (x right, y up,
// z forward; feet).
struct ModelVertex {
  float x, y, z;
  float nx, ny, nz;
  float tu, tv;
};

struct ModelFace {
  uint16_t a, b, c;
};

struct MeshRecord {
  std::string name;
  std::string material;
  Vec3 centre{0, 0, 0};
  std::vector<ModelVertex> vertices;
  std::vector<ModelFace> faces;
};

struct GroupRecord {
  std::string name;
  int32_t key = 0;
  std::string material;
  Vec3 centre{0, 0, 0};
  std::vector<ModelVertex> vertices;
  std::vector<ModelFace> faces;
};

// One node of a split-plane tree; the front side is the one toward which
// (C - A) x (B - A) points.
struct SplitPlaneRecord {
  std::string name;
  Vec3 a{0, 0, 0}, b{0, 0, 0}, c{0, 0, 0};
  std::shared_ptr<const SplitPlaneRecord> front;
  std::shared_ptr<const SplitPlaneRecord> back;
};

struct LodRecord {
  std::string name;
  uint32_t switchInDistance = 0;
  int32_t scaleWithDistance = 0;
  float scaleFactor = 0.0f;
  float boundingRadius = 0.0f;
  std::vector<MeshRecord> meshes;
  std::vector<GroupRecord> groups;
  std::shared_ptr<const SplitPlaneRecord> splitTree;
};

struct VariantRecord {
  std::string name;
  int32_t key = 0;
  std::vector<LodRecord> lods;
};

struct ObjectModelFile {
  std::vector<MaterialRecord> materials;
  std::vector<VariantRecord> variants;
};

// One part of a target-group model: the mesh of a target type in a state
// (0 intact, 1 destroyed).
struct TargetPartRecord {
  int32_t type = 0;
  int32_t state = 0;
  MeshRecord mesh;
};

struct TargetGroupModelFile {
  std::vector<MaterialRecord> materials;
  std::vector<TargetPartRecord> parts;
};

constexpr int32_t kObjectModelType = 1;
constexpr int32_t kTargetGroupModelType = 4;

void WriteMaterialRecord(platform::ByteWriter& out, const MaterialRecord& material);
// Tag, type code and material block: the start of every model file.
void WriteModelHeader(platform::ByteWriter& out, int32_t type, const std::vector<MaterialRecord>& materials);
void WriteMesh(platform::ByteWriter& out, const MeshRecord& mesh);
void WriteSplitPlaneTree(platform::ByteWriter& out, const SplitPlaneRecord* node);
void WriteObjectModelBody(platform::ByteWriter& out, const ObjectModelFile& model);
std::vector<uint8_t> WriteObjectModel(const ObjectModelFile& model);
std::vector<uint8_t> WriteTargetGroupModel(const TargetGroupModelFile& model);

}  // namespace writers
