#pragma once
// Small model files for the renderer's tests, built through the model
// writer, and a reader that loads them from memory.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "render/model/model.h"
#include "render/model/model_loader.h"
#include "render/model/model_stream.h"
#include "tools/writers/model_writer.h"

namespace kelvo_test {

inline writers::MaterialRecord PlainMaterial(const std::string& name, writers::Rgb diffuse = {200, 100, 0}) {
  writers::MaterialRecord material;
  material.name = name;
  material.ambient = {40, 40, 40};
  material.diffuse = diffuse;
  material.specular = {255, 255, 255};
  return material;
}

inline writers::ModelVertex Vertex(float x, float y, float z) { return {x, y, z, 0, 1, 0, 0, 0}; }

// A square of two triangles in the plane z = `z`, centred on (cx, cy).
inline writers::MeshRecord Square(const std::string& material, float cx, float cy, float z, float half = 1.0f) {
  writers::MeshRecord mesh;
  mesh.name = "square";
  mesh.material = material;
  mesh.centre = {cx, cy, z};
  mesh.vertices = {Vertex(cx - half, cy - half, z), Vertex(cx + half, cy - half, z), Vertex(cx + half, cy + half, z),
                   Vertex(cx - half, cy + half, z)};
  mesh.faces = {{0, 1, 2}, {0, 2, 3}};
  return mesh;
}

inline writers::GroupRecord SquareGroup(int32_t key, const std::string& material, float cx, float cy, float z) {
  writers::MeshRecord mesh = Square(material, cx, cy, z);
  writers::GroupRecord group;
  group.name = "group";
  group.key = key;
  group.material = material;
  group.centre = mesh.centre;
  group.vertices = mesh.vertices;
  group.faces = mesh.faces;
  return group;
}

inline writers::LodRecord Lod(uint32_t switchIn, std::vector<writers::MeshRecord> meshes,
                              std::vector<writers::GroupRecord> groups = {}) {
  writers::LodRecord lod;
  lod.name = "lod";
  lod.switchInDistance = switchIn;
  lod.boundingRadius = 50.0f;
  lod.meshes = std::move(meshes);
  lod.groups = std::move(groups);
  return lod;
}

// One material "Skin", one variant of key 0, one LOD with one square.
inline writers::ObjectModelFile OneSquareModel() {
  writers::ObjectModelFile model;
  model.materials = {PlainMaterial("Skin")};
  model.variants = {{"body", 0, {Lod(0, {Square("Skin", 0, 0, 0)})}}};
  return model;
}

inline std::unique_ptr<CModel> ReadModelBytes(const std::vector<uint8_t>& bytes, int32_t index = 7) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  ModelStream stream(in, bytes.size(), "Models\\Test.mdl");
  return ReadModel(stream, index, nullptr);
}

// One row of a reader's table of good and malformed files.
struct ReaderCase {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* message;          // the text the reader reports; nullptr: it reports nothing
  std::optional<bool> loads{};  // unset: the file loads exactly when nothing is reported
};

// Reads each case's bytes as model `index` and checks whether it loads and
// what it reports.
inline void ExpectReaderCases(const std::vector<ReaderCase>& cases, int32_t index = 7) {
  for (const ReaderCase& c : cases) {
    testing::internal::CaptureStderr();
    std::unique_ptr<CModel> model = ReadModelBytes(c.bytes, index);
    std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(model != nullptr, c.loads.value_or(c.message == nullptr)) << c.what << ": " << shown;
    if (c.message) {
      EXPECT_NE(shown.find(c.message), std::string::npos) << c.what << ": " << shown;
    } else {
      EXPECT_EQ(shown, "") << c.what;
    }
  }
}

}  // namespace kelvo_test
