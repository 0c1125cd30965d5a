#include "tools/writers/effect_models.h"

#include <algorithm>
#include <string>

#include "core/aircraft_type_table.h"
#include "core/model_files.h"
#include "tools/writers/box_mesh.h"

namespace writers {
namespace {

constexpr int32_t kLastImpactFrame = 216;
constexpr int32_t kBurstKind = 200, kLastFlashFrame = 203;
constexpr int32_t kFireEffectKind = 999;
constexpr int32_t kNumTrailFrames = 24;
constexpr int32_t kTrailVariantOffset = 100;
constexpr int32_t kFirstColumnFrame = 24, kLastColumnFrame = 55;

MaterialRecord Colour(const std::string& name, Rgb diffuse, float transparency = 0.0f) {
  return {name, "", {40, 40, 40}, diffuse, {0, 0, 0}, 0.0f, transparency};
}

// A self-lit colour: drawn in its own colour whatever the sun, as a tracer,
// a burst's flash and the target marker must be to show from every side.
MaterialRecord Glowing(const std::string& name, Rgb diffuse) {
  MaterialRecord material = Colour(name, diffuse);
  material.emissive = 1.0f;
  return material;
}

// A box of half sizes (x right, y up, z forward) round the origin.
MeshRecord CentredBox(const std::string& material, float hx, float hy, float hz) {
  MeshRecord mesh;
  mesh.name = "box";
  mesh.material = material;
  const float sx[8] = {-1, 1, 1, -1, -1, 1, 1, -1};
  const float sy[8] = {-1, -1, 1, 1, -1, -1, 1, 1};
  const float sz[8] = {-1, -1, -1, -1, 1, 1, 1, 1};
  for (int i = 0; i < 8; ++i) {
    mesh.vertices.push_back({sx[i] * hx, sy[i] * hy, sz[i] * hz, sx[i] * 0.577f, sy[i] * 0.577f, sz[i] * 0.577f, 0, 0});
  }
  mesh.faces = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                {3, 6, 2}, {3, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
  return mesh;
}

// A flat patch on the ground (y = 0) of half sizes x and z.
MeshRecord Patch(const std::string& material, float hx, float hz) {
  MeshRecord mesh;
  mesh.name = "patch";
  mesh.material = material;
  mesh.vertices = {{-hx, 0, -hz, 0, 1, 0, 0, 0}, {hx, 0, -hz, 0, 1, 0, 0, 0},
                   {hx, 0, hz, 0, 1, 0, 0, 0},   {-hx, 0, hz, 0, 1, 0, 0, 0}};
  mesh.faces = {{0, 2, 1}, {0, 3, 2}};
  return mesh;
}

VariantRecord Variant(int32_t key, MeshRecord mesh, float radius) {
  LodRecord lod;
  lod.name = "lod";
  lod.boundingRadius = radius;
  lod.meshes = {std::move(mesh)};
  return {"v" + std::to_string(key), key, {lod}};
}

// An impact frame's blob: a box of that half size, grown with the frame.
VariantRecord Blob(int32_t key, const std::string& material, float size) {
  return Variant(key, CentredBox(material, size, size, size), size * 1.8f);
}
float BlobSize(int32_t key) { return 2.0f + float(key % 20); }

// A burst (a flak shell or an aircraft blowing up in the air) flashes
// white-hot in its first frames, large enough to catch the eye a mile away,
// and then leaves a translucent cloud of dark smoke that grows and hangs,
// as flak is seen from afar.
VariantRecord BurstVariant(int32_t key) {
  constexpr float kFlashGrowth = 3.0f;
  if (key > kBurstKind && key <= kLastFlashFrame) return Blob(key, "Flash", kFlashGrowth * BlobSize(key));
  return Blob(key, "Burst", BlobSize(key));
}

// The ordnance in flight and each frame of its impact animation: rounds
// are small bright boxes, rockets, tanks and bombs long ones, impact frames
// blobs of fire, or of a burst, that grow with their frame.
VariantRecord OrdnanceVariant(int32_t key) {
  switch (key) {
    // The AI's rounds (116, 117) share the box: the game draws them five
    // times larger itself.
    case 0: case 115: case 116: case 117: return Variant(key, CentredBox("Tracer", 0.3f, 0.3f, 3.0f), 3.0f);
    case 20: return Variant(key, CentredBox("Store", 0.4f, 0.4f, 3.0f), 3.0f);
    case 40: case 60: return Variant(key, CentredBox("Store", 0.8f, 0.8f, 4.0f), 4.0f);
    case 80: return Variant(key, CentredBox("Store", 0.8f, 0.8f, 3.0f), 3.0f);
    default: break;
  }
  if (key >= kBurstKind && key <= kLastImpactFrame) return BurstVariant(key);
  return Blob(key, "Fire", BlobSize(key));
}

}  // namespace

ObjectModelFile BuildOrdnanceModel() {
  ObjectModelFile model;
  model.materials = {Glowing("Tracer", {255, 230, 120}), Colour("Store", {70, 75, 70}),
                     Colour("Fire", {240, 120, 30}), Glowing("Flash", {255, 240, 190}),
                     Colour("Burst", {60, 60, 60}, 0.3f)};
  for (int32_t key = 0; key <= kLastImpactFrame; ++key) model.variants.push_back(OrdnanceVariant(key));
  model.variants.push_back(OrdnanceVariant(kFireEffectKind));
  return model;
}

// Smoke frames: the trail puffs (frames 0-23 under keys 100-123, eight a
// type, light to dark, each growing as it ages) and the column (keys 24-55,
// rising to its full height and then standing).
ObjectModelFile BuildSmokeModel() {
  ObjectModelFile model;
  // A damaged aircraft trails its light and grey puffs where a pursuer aims,
  // so they let more than half of what lies behind them through; the dark
  // puffs of a burning or downed aircraft are dense, so that its end shows
  // as black smoke against the sky.
  model.materials = {Colour("Light smoke", {190, 190, 190}, 0.65f), Colour("Smoke", {130, 130, 130}, 0.6f),
                     Colour("Dark smoke", {35, 32, 30}, 0.3f), Colour("Column", {50, 50, 50}, 0.3f)};
  const char* const trailMaterials[3] = {"Light smoke", "Smoke", "Dark smoke"};
  for (int32_t frame = 0; frame < kNumTrailFrames; ++frame) {
    const float size = 3.0f + 1.5f * float(frame % 8);
    model.variants.push_back(Variant(kTrailVariantOffset + frame, CentredBox(trailMaterials[frame / 8], size, size, size),
                                     size * 1.8f));
  }
  for (int32_t frame = kFirstColumnFrame; frame <= kLastColumnFrame; ++frame) {
    const float grown = std::min(1.0f, float(frame - kFirstColumnFrame + 1) / 16.0f);
    const float width = 20.0f + 10.0f * grown, height = 30.0f * grown;
    model.variants.push_back(Variant(frame, CentredBox("Column", width, height, width), (width + height) * 1.2f));
  }
  return model;
}

// Variant 0 the wide crater of a bomb, variant 1 the small one of a rocket.
ObjectModelFile BuildCraterModel() {
  ObjectModelFile model;
  model.materials = {Colour("Crater", {45, 35, 25})};
  model.variants.push_back(Variant(0, Patch("Crater", 25, 25), 36));
  model.variants.push_back(Variant(1, Patch("Crater", 8, 12), 15));
  return model;
}

// The target marker: a square frame 80 ft across facing along the model's
// y axis, which the marker turns toward the pilot 2,000 ft ahead of him on
// his line of sight to the selected aircraft, so the aircraft shows inside
// it; a bright and a dim variant blink in turn.
VariantRecord MarkerVariant(int32_t key, const std::string& material) {
  constexpr float kHalf = 40, kBar = 5, kDepth = 1;
  LodRecord lod;
  lod.name = "lod";
  lod.boundingRadius = kHalf * 1.5f;
  const Vec3 bars[4][2] = {{{-kHalf, -kDepth, kHalf - kBar}, {kHalf, kDepth, kHalf}},
                           {{-kHalf, -kDepth, -kHalf}, {kHalf, kDepth, -kHalf + kBar}},
                           {{-kHalf, -kDepth, -kHalf}, {-kHalf + kBar, kDepth, kHalf}},
                           {{kHalf - kBar, -kDepth, -kHalf}, {kHalf, kDepth, kHalf}}};
  for (const auto& bar : bars) lod.meshes.push_back(BoxMesh("bar", material, bar[0], bar[1]));
  return {"v" + std::to_string(key), key, {lod}};
}

ObjectModelFile BuildShadowsModel() {
  ObjectModelFile model;
  model.materials = {Colour("Shadow", {10, 10, 10}, 0.5f), Glowing("Marker dim", {150, 60, 20}),
                     Glowing("Marker bright", {255, 140, 40})};
  for (int32_t type = 0; type < kNumTypeCodes; ++type) {
    model.variants.push_back(Variant(type, Patch("Shadow", 18, 18), 26));
  }
  // The bail-out pilot's shadow, about as wide as his open chute.
  model.variants.push_back(Variant(kBailOutShadowVariant, Patch("Shadow", 11, 11), 16));
  model.variants.push_back(MarkerVariant(kMarkerDimVariant, "Marker dim"));
  model.variants.push_back(MarkerVariant(kMarkerBrightVariant, "Marker bright"));
  return model;
}

ObjectModelFile BuildShipModel(float length, float beam) {
  ObjectModelFile model;
  model.materials = {Colour("Hull", {110, 115, 120}), Colour("Wreck", {40, 40, 40})};
  const float radius = 0.5f * length + beam;
  VariantRecord afloat = Variant(0, CentredBox("Hull", 0.5f * beam, 0.1f * beam, 0.5f * length), radius);
  VariantRecord sunk = Variant(1, CentredBox("Wreck", 0.5f * beam, 0.02f * beam, 0.5f * length), radius);
  model.variants = {afloat, sunk};
  return model;
}

}  // namespace writers
