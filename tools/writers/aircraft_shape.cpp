#include "tools/writers/aircraft_shape.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace writers {
namespace {

struct V3 {
  float x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Normalised(V3 v) {
  float length = std::sqrt(Dot(v, v));
  return length > 0 ? v * (1.0f / length) : V3{0, 1, 0};
}

// Texture coordinates of a point on a face: fitted to a box, or tiled every
// `tile` feet along the two axes the face spans most.
struct UvMapping {
  bool fit = false;
  V3 min{}, max{};
  float tile = 12;
};

std::pair<float, float> Uv(V3 p, V3 normal, const UvMapping& mapping) {
  float ax = std::fabs(normal.x), ay = std::fabs(normal.y);
  auto along = [&](float value, float lo, float hi) {
    return mapping.fit ? (value - lo) / std::max(hi - lo, 1e-3f) : value / mapping.tile;
  };
  if (ax >= ay && ax >= std::fabs(normal.z)) {
    return {along(p.z, mapping.min.z, mapping.max.z), 1.0f - along(p.y, mapping.min.y, mapping.max.y)};
  }
  if (ay >= std::fabs(normal.z)) return {along(p.x, mapping.min.x, mapping.max.x), along(p.z, mapping.min.z, mapping.max.z)};
  return {along(p.x, mapping.min.x, mapping.max.x), 1.0f - along(p.y, mapping.min.y, mapping.max.y)};
}

// Collects flat-shaded faces: each polygon gets its own vertices with the
// face normal, wound so that the normal points away from `inside`.
struct Builder {
  std::vector<ModelVertex> vertices;
  std::vector<ModelFace> faces;
  UvMapping mapping;

  void Polygon(std::vector<V3> corners, V3 inside) {
    V3 normal = Normalised(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    V3 centre{0, 0, 0};
    for (V3 c : corners) centre = centre + c * (1.0f / float(corners.size()));
    if (Dot(normal, centre - inside) < 0) {
      std::reverse(corners.begin(), corners.end());
      normal = normal * -1.0f;
    }
    uint16_t first = uint16_t(vertices.size());
    for (V3 c : corners) {
      auto [u, v] = Uv(c, normal, mapping);
      vertices.push_back({c.x, c.y, c.z, normal.x, normal.y, normal.z, u, v});
    }
    for (size_t i = 1; i + 1 < corners.size(); ++i) faces.push_back({first, uint16_t(first + i), uint16_t(first + i + 1)});
  }

  void Box(V3 min, V3 max) {
    V3 inside = (min + max) * 0.5f;
    V3 c[8];
    for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    const int quads[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& q : quads) Polygon({c[q[0]], c[q[1]], c[q[2]], c[q[3]]}, inside);
  }

  // A fuselage of `sides` flat sides through stations (z, radius, centre height).
  void Fuselage(const std::vector<std::array<float, 3>>& stations, int sides) {
    auto ring = [&](const std::array<float, 3>& s, int k) {
      float angle = 6.2831853f * (float(k) + 0.5f) / float(sides);
      return V3{s[1] * std::cos(angle), s[2] + s[1] * std::sin(angle), s[0]};
    };
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
      V3 inside{0, (stations[i][2] + stations[i + 1][2]) * 0.5f, (stations[i][0] + stations[i + 1][0]) * 0.5f};
      for (int k = 0; k < sides; ++k) {
        Polygon({ring(stations[i], k), ring(stations[i], k + 1), ring(stations[i + 1], k + 1), ring(stations[i + 1], k)},
                inside);
      }
    }
    for (size_t end : {size_t(0), stations.size() - 1}) {
      std::vector<V3> cap;
      for (int k = 0; k < sides; ++k) cap.push_back(ring(stations[end], k));
      V3 inside{0, stations[end][2], end == 0 ? stations[0][0] - 1 : stations[end][0] + 1};
      Polygon(cap, inside);
    }
  }

  MeshRecord Mesh(const std::string& name, const std::string& material) const {
    MeshRecord mesh;
    mesh.name = name;
    mesh.material = material;
    mesh.vertices = vertices;
    mesh.faces = faces;
    V3 min{1e9, 1e9, 1e9}, max{-1e9, -1e9, -1e9};
    for (const ModelVertex& v : vertices) {
      min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
      max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    mesh.centre = {(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2};
    return mesh;
  }
};

std::vector<MaterialRecord> Materials(const AircraftShape& shape) {
  MaterialRecord skin{"Skin", kSkinTexture, {60, 60, 60}, shape.skin, {255, 255, 255}, 0.0f, 0.0f};
  MaterialRecord marking{"Marking", kMarkingTexture, {60, 60, 60}, {255, 255, 255}, {0, 0, 0}, 0.0f, 0.0f};
  MaterialRecord canopy{"Canopy", "", {20, 30, 40}, {90, 140, 200}, {255, 255, 255}, 0.0f, 0.45f};
  MaterialRecord dark{"Dark", "", {20, 20, 20}, {45, 45, 50}, {0, 0, 0}, 0.0f, 0.0f};
  MaterialRecord gear{"Gear", "", {200, 80, 40}, {230, 90, 45}, {0, 0, 0}, 0.0f, 0.0f};
  return {skin, marking, canopy, dark, gear};
}

// The gear as keyed parts: doors (keys 0, 1), main legs with their wheels
// (2, 3) and the nose or tail leg (4), each built about its own hinge and
// hanging straight down, as the gear stands when down. The aircraft's gear
// table places each at its hinge, turns it and shows or hides it as the gear
// travels.
std::vector<GroupRecord> GearParts(const AircraftShape& s) {
  const float leg = s.radius * 1.2f, wheel = s.radius * 0.35f, door = s.radius * 0.5f;
  struct Piece {
    const char* name;
    int32_t key;
    bool wheeled;
  };
  const Piece pieces[] = {{"door left", 0, false}, {"door right", 1, false}, {"main leg left", 2, true},
                          {"main leg right", 3, true}, {"nose leg", 4, true}};
  std::vector<GroupRecord> groups;
  for (const Piece& piece : pieces) {
    Builder part;
    if (piece.wheeled) {
      part.Box({-0.25f, -leg, -0.25f}, {0.25f, 0, 0.25f});
      part.Box({-0.4f, -leg - wheel, -wheel}, {0.4f, -leg + wheel, wheel});
    } else {
      part.Box({-0.05f, -door, -door}, {0.05f, 0, door});
    }
    MeshRecord mesh = part.Mesh(piece.name, "Gear");
    groups.push_back({piece.name, piece.key, "Gear", mesh.centre, mesh.vertices, mesh.faces});
  }
  return groups;
}

constexpr float kFarWingThicknessPerSpan = 1.0f / 30;

LodRecord BuildLod(const AircraftShape& s, bool near, bool damaged) {
  const float half = s.length / 2, r = s.radius;
  LodRecord lod;
  lod.name = near ? "near" : "far";
  lod.switchInDistance = near ? 0 : kFarLodDistance;
  lod.boundingRadius = std::max(s.length, s.span) * 0.6f;

  Builder fuselage;
  if (near) {
    fuselage.Fuselage({{half, r * 0.35f, 0}, {half * 0.55f, r, 0}, {-half * 0.35f, r * 0.9f, 0}, {-half, r * 0.3f, r * 0.3f}}, 8);
  } else {
    fuselage.Fuselage({{half, r, 0}, {-half, r * 0.6f, r * 0.3f}}, 4);
  }
  // Seen edge on from a mile off, wings and tailplane as thin as the near
  // level's fall between the rows of pixels in most frames, so the aircraft
  // flickers as it comes head on; the far level draws them thicker.
  const float wingThickness = near ? r * 0.2f : std::max(r * 0.2f, s.span * kFarWingThicknessPerSpan);
  const float tailThickness = near ? r * 0.15f : std::max(r * 0.15f, s.span * kFarWingThicknessPerSpan);
  Builder wings;
  const float wingFront = -s.length * s.wingStation + s.wingChord / 2, wingBack = wingFront - s.wingChord;
  const float rightTip = damaged ? s.span * 0.3f : s.span / 2;
  wings.Box({-s.span / 2, -r * 0.1f - wingThickness, wingBack}, {rightTip, -r * 0.1f, wingFront});
  Builder tail;
  tail.Box({-s.span * 0.18f, r * 0.2f, -half}, {s.span * 0.18f, r * 0.2f + tailThickness, -half + s.wingChord * 0.5f});
  Builder fin;
  const V3 finMin{-0.3f, r * 0.3f, -half}, finMax{0.3f, r * 0.3f + s.finHeight, -half + s.wingChord * 0.6f};
  fin.mapping = {true, finMin, finMax};
  fin.Box(finMin, finMax);

  lod.meshes = {fuselage.Mesh("fuselage", "Skin"), wings.Mesh("wings", "Skin"), tail.Mesh("tailplane", "Skin"),
                fin.Mesh("fin", "Marking")};
  if (damaged) {
    Builder scorch;
    scorch.Box({rightTip, -r * 0.35f, wingBack - 0.2f}, {rightTip + 0.4f, -r * 0.05f, wingFront + 0.2f});
    lod.meshes.push_back(scorch.Mesh("broken tip", "Dark"));
  }
  if (near) {
    Builder canopy;
    canopy.Box({-r * 0.5f, r * 0.75f, half * 0.15f}, {r * 0.5f, r * 1.45f, half * 0.45f});
    MeshRecord shape = canopy.Mesh("canopy", "Canopy");
    lod.groups = {{"canopy", kCanopyPartKey, "Canopy", shape.centre, shape.vertices, shape.faces}};
    for (GroupRecord& gear : GearParts(s)) lod.groups.push_back(std::move(gear));
    // The canopy sits above the fuselage's top: draw whatever is beyond that
    // plane first.
    auto plane = std::make_shared<SplitPlaneRecord>();
    plane->name = "canopy rail";
    plane->a = {0, r * 0.75f, 0};
    plane->b = {1, r * 0.75f, 0};
    plane->c = {0, r * 0.75f, 1};
    lod.splitTree = plane;
  }
  return lod;
}

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

AircraftShape ShapeForModel(const std::string& modelName) {
  struct Entry {
    const char* names;  // space-separated
    AircraftShape shape;
  };
  static const Entry kEntries[] = {
      {"f86 mig15brown mig15green mig15grey mig15uti f84 f94 f80 t33 f9f f2h f3d",
       {36, 37, 2.6f, 8, 0.05f, 7, {190, 195, 200}}},
      {"f51 yak9 la7 f4u ad4 t6 yak18 f82 f7f", {32, 36, 2.3f, 7, -0.1f, 6, {150, 160, 120}}},
      {"b29 b26 tu2 rb45 pbm5", {80, 110, 5.0f, 16, 0.0f, 18, {200, 200, 205}}},
      // A single-engine attack aircraft, a little larger than the fighters:
      // drawn as a bomber it showed wings half as wide again as its hit box.
      {"il10", {38, 44, 3.0f, 8, 0.0f, 7, {140, 150, 115}}},
      {"c54 c119 oe1 po2", {70, 100, 5.5f, 14, -0.05f, 16, {170, 170, 160}}},
  };
  std::string name = " " + Lower(modelName) + " ";
  for (const Entry& entry : kEntries) {
    if ((" " + std::string(entry.names) + " ").find(name) != std::string::npos) return entry.shape;
  }
  return kEntries[0].shape;
}

ObjectModelFile BuildAircraftModel(const AircraftShape& shape) {
  ObjectModelFile model;
  model.materials = Materials(shape);
  model.variants = {{"intact", kIntactVariant, {BuildLod(shape, true, false), BuildLod(shape, false, false)}},
                    {"damaged", kDamagedVariant, {BuildLod(shape, true, true), BuildLod(shape, false, true)}}};
  return model;
}

}  // namespace writers
