#pragma once
// Writes sky models (model type 8): keyed variants, each a mesh with one
// material and a box (render axes, relative to the instance).

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/model_writer.h"

namespace writers {

constexpr int32_t kSkyModelType = 8;

struct SkyVertexRecord {
  float x = 0, y = 0, z = 0;
  float tu = 0, tv = 0;
};

struct SkyVariantRecord {
  int32_t key = 0;
  std::string name = "sky";
  std::string group = "layer";
  std::string material;
  Vec3 boxMin{0, 0, 0};
  Vec3 boxMax{0, 0, 0};
  std::vector<SkyVertexRecord> vertices;
  std::vector<ModelFace> faces;
};

struct SkyModelFile {
  std::vector<MaterialRecord> materials;
  std::vector<SkyVariantRecord> variants;
};

std::vector<uint8_t> WriteSkyModel(const SkyModelFile& sky);

}  // namespace writers
