#include "tools/writers/bail_out_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/model_files.h"
#include "tools/writers/box_mesh.h"

namespace writers {
namespace {

constexpr float kCordWidth = 0.25f;

// Its own colour in the light, dimmed in the shade: the pilot and his chute
// keep their colours on the side away from the sun.
MaterialRecord ShadedColour(const std::string& name, Rgb diffuse) {
  const Rgb shade{uint8_t(diffuse[0] * 3 / 5), uint8_t(diffuse[1] * 3 / 5), uint8_t(diffuse[2] * 3 / 5)};
  return {name, "", shade, diffuse, {0, 0, 0}};
}

std::vector<MeshRecord> Boxes(const std::string& material, std::initializer_list<std::pair<Vec3, Vec3>> corners) {
  std::vector<MeshRecord> meshes;
  for (const auto& [min, max] : corners) meshes.push_back(BoxMesh(material, material, min, max));
  return meshes;
}

void Append(std::vector<MeshRecord>& to, std::vector<MeshRecord> meshes) {
  for (MeshRecord& mesh : meshes) to.push_back(std::move(mesh));
}

// Head, body and arms of a pilot in his flight suit; `arms` are the two
// arm boxes, which make the pose.
std::vector<MeshRecord> Figure(std::initializer_list<std::pair<Vec3, Vec3>> arms) {
  std::vector<MeshRecord> meshes = Boxes("Helmet", {{{-0.4f, 1.9f, -0.4f}, {0.4f, 2.7f, 0.4f}}});
  Append(meshes, Boxes("Flight suit",
                       {{{-0.8f, -0.4f, -0.5f}, {0.8f, 1.9f, 0.5f}}, {{-0.7f, -3.2f, -0.35f}, {0.7f, -0.4f, 0.35f}}}));
  Append(meshes, Boxes("Flight suit", arms));
  return meshes;
}

std::vector<MeshRecord> ArmsDown() {
  return Figure({{{-1.1f, -0.2f, -0.3f}, {-0.8f, 1.7f, 0.3f}}, {{0.8f, -0.2f, -0.3f}, {1.1f, 1.7f, 0.3f}}});
}
std::vector<MeshRecord> ArmsSpread() {
  return Figure({{{-2.8f, 1.2f, -0.3f}, {-0.8f, 1.6f, 0.3f}}, {{0.8f, 1.2f, -0.3f}, {2.8f, 1.6f, 0.3f}}});
}
// Holding the risers.
std::vector<MeshRecord> ArmsUp() {
  return Figure({{{-0.95f, 1.6f, -0.2f}, {-0.6f, 3.2f, 0.2f}}, {{0.6f, 1.6f, -0.2f}, {0.95f, 3.2f, 0.2f}}});
}

// The pilot with the seat's back and pan behind and under him.
std::vector<MeshRecord> InTheSeat() {
  std::vector<MeshRecord> meshes =
      Boxes("Seat", {{{-1.1f, -1.6f, -1.2f}, {1.1f, 2.4f, -0.6f}}, {{-1.1f, -1.8f, -0.6f}, {1.1f, -1.3f, 1.2f}}});
  Append(meshes, ArmsDown());
  return meshes;
}

// A rigging line from a to b: a narrow strip seen from either side.
MeshRecord Cord(const Vec3& a, const Vec3& b) {
  const Vec3 along{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  // Across the line and level: along x up.
  Vec3 across{-along[2], 0, along[0]};
  const float length = std::hypot(across[0], across[2]);
  for (float& c : across) c *= 0.5f * kCordWidth / length;
  MeshRecord mesh;
  mesh.name = mesh.material = "Cord";
  mesh.centre = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  const Vec3 corners[4] = {{a[0] - across[0], a[1], a[2] - across[2]},
                           {a[0] + across[0], a[1], a[2] + across[2]},
                           {b[0] + across[0], b[1], b[2] + across[2]},
                           {b[0] - across[0], b[1], b[2] - across[2]}};
  // Lit as the side whose normal is across x along.
  Vec3 normal{across[1] * along[2] - across[2] * along[1], across[2] * along[0] - across[0] * along[2],
              across[0] * along[1] - across[1] * along[0]};
  const float size = std::hypot(normal[0], normal[1], normal[2]);
  for (float& c : normal) c /= size;
  for (const Vec3& c : corners) mesh.vertices.push_back({c[0], c[1], c[2], normal[0], normal[1], normal[2], 0, 0});
  mesh.faces = {{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}};
  return mesh;
}

// A canopy of half width w from height `skirt` up to `crown`, a band round
// its skirt, and four lines from the pilot's shoulders to its corners.
std::vector<MeshRecord> Chute(float w, float skirt, float crown) {
  const float band = skirt + 0.15f * (crown - skirt);
  const float dome = crown - 0.2f * (crown - skirt);
  std::vector<MeshRecord> meshes = Boxes("Canopy band", {{{-w, skirt, -w}, {w, band, w}}});
  Append(meshes, Boxes("Canopy", {{{-0.9f * w, band, -0.9f * w}, {0.9f * w, dome, 0.9f * w}},
                                  {{-0.55f * w, dome, -0.55f * w}, {0.55f * w, crown, 0.55f * w}}}));
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      meshes.push_back(Cord({0.8f * sx, 1.9f, 0.45f * sz}, {0.9f * w * sx, skirt, 0.9f * w * sz}));
    }
  }
  Append(meshes, ArmsUp());
  return meshes;
}

VariantRecord PictureVariant(BailOutPicture key, std::vector<MeshRecord> meshes) {
  float radius = 0;
  for (const MeshRecord& mesh : meshes) {
    for (const ModelVertex& v : mesh.vertices) radius = std::max(radius, std::hypot(v.x, v.y, v.z));
  }
  LodRecord lod;
  lod.name = "lod";
  lod.boundingRadius = radius;
  lod.meshes = std::move(meshes);
  return {"v" + std::to_string(int32_t(key)), key, {lod}};
}

}  // namespace

ObjectModelFile BuildBailOutModel() {
  ObjectModelFile model;
  model.materials = {ShadedColour("Flight suit", {150, 145, 95}), ShadedColour("Helmet", {110, 85, 55}),
                     ShadedColour("Seat", {70, 70, 75}),          ShadedColour("Canopy", {240, 240, 230}),
                     ShadedColour("Canopy band", {230, 110, 40}), ShadedColour("Cord", {60, 60, 55})};
  model.variants = {
      PictureVariant(kSeatLeavingPicture, InTheSeat()),      PictureVariant(kSeatFallingPicture, InTheSeat()),
      PictureVariant(kJumpFallingPicture, ArmsSpread()),     PictureVariant(kFreeFallPicture, ArmsSpread()),
      PictureVariant(kChuteOpeningPicture, Chute(2, 5, 11)), PictureVariant(kChuteOpenPicture, Chute(9, 7.5f, 11)),
      PictureVariant(kWithAircraftPicture, ArmsDown()),
  };
  return model;
}

}  // namespace writers
