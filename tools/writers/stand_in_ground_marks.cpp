/*
 * Builds the flat marks that lie on the ground, craters and shadows, and writes them as two object
 * models. Each mark is a variant with a single level of detail, found by its key and made of a few
 * rectangles. All of a model's variants share the one material that MarkModel puts in, so the
 * meshes must name that same material.
 */
#include "tools/writers/stand_in_ground_marks.h"

#include <algorithm>
#include <cmath>

#include "sim/aircraft_types.h"
#include "tools/writers/box_mesh.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

constexpr const char* kMarkMaterial = "Mark";

// A variant of one level, its meshes level quads just above the ground.
VariantRecord FlatVariant(const std::string& name, int32_t key, const std::vector<std::array<float, 4>>& quads) {
  MeshRecord mesh;
  mesh.name = name;
  mesh.material = kMarkMaterial;
  float radius = 0;
  for (const auto& q : quads) {
    AddLevelQuad(mesh, q[0], q[1], q[2], q[3], 0.1f);
    // This takes the largest single coordinate, not the distance to a corner; the factor of 1.5
    // below makes up for it, as a corner is at most about 1.42 times as far. The bomb crater has
    // 20, corners at 28.3 and a radius of 30.
    for (float v : q) radius = std::max(radius, std::abs(v));
  }
  LodRecord lod;
  lod.name = name;
  lod.boundingRadius = radius * 1.5f;
  lod.meshes.push_back(mesh);
  return {name, key, {lod}};
}

ObjectModelFile MarkModel(Rgb colour) {
  ObjectModelFile model;
  model.materials.push_back({kMarkMaterial, "", colour, colour, {0, 0, 0}, 0.0f, 0.0f});
  return model;
}

}  // namespace

ObjectModelFile BuildCraterModel() {
  ObjectModelFile model = MarkModel({55, 45, 35});
  model.variants.push_back(FlatVariant("bomb", kBombCraterVariant, {{-20, -20, 20, 20}}));
  model.variants.push_back(FlatVariant("rocket", kRocketCraterVariant, {{-4, -6, 4, 6}}));
  return model;
}

ObjectModelFile BuildShadowsModel() {
  ObjectModelFile model = MarkModel({25, 25, 25});
  // Fuselage along the forward axis, wings across it.
  for (int32_t code = 0; code < kNumTypeCodes; ++code) {
    // The type code itself is the variant's key, so the pilot's key below must lie outside the
    // range of codes, or two variants would share one.
    model.variants.push_back(FlatVariant("type" + std::to_string(code), code, {{-2, -18, 2, 18}, {-18, -2, 18, 4}}));
  }
  model.variants.push_back(FlatVariant("pilot", kBailOutShadowVariant, {{-1, -3, 1, 3}}));
  return model;
}

bool WriteStandInGroundMarks(const std::filesystem::path& root, std::string& error) {
  return WriteFileBytes(root / "Models" / "Crater.mdl", WriteObjectModel(BuildCraterModel()), error) &&
         WriteFileBytes(root / "Models" / "shadows.mdl", WriteObjectModel(BuildShadowsModel()), error);
}

}  // namespace writers
