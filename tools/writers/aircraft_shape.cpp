#include "tools/writers/aircraft_shape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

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
      float angle = 2 * std::numbers::pi_v<float> * (float(k) + 0.5f) / float(sides);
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

// The parts' places that follow from a shape and the level drawn: the wing's
// chord, thickness and height, the broken tip of the damaged variant.
struct Layout {
  float half, r;
  float wingFront, wingBack, wingThickness, tailThickness;
  float wingTop;  // of the low or high wing, or of the biplane's lower one
  float rightTip;
};

Layout LayoutOf(const AircraftShape& s, bool near, bool damaged) {
  Layout l;
  l.half = s.length / 2;
  l.r = s.radius;
  l.wingFront = -s.length * s.wingStation + s.wingChord / 2;
  l.wingBack = l.wingFront - s.wingChord;
  // Seen edge on from a mile off, wings and tailplane as thin as the near
  // level's fall between the rows of pixels in most frames, so the aircraft
  // flickers as it comes head on; the far level draws them thicker.
  l.wingThickness = near ? l.r * 0.2f : std::max(l.r * 0.2f, s.span * kFarWingThicknessPerSpan);
  l.tailThickness = near ? l.r * 0.15f : std::max(l.r * 0.15f, s.span * kFarWingThicknessPerSpan);
  switch (s.wing) {
    case WingPlacement::kLow: l.wingTop = -l.r * 0.1f; break;
    case WingPlacement::kHigh: l.wingTop = l.r * 0.9f + l.wingThickness; break;
    case WingPlacement::kBiplane: l.wingTop = -l.r * 0.6f; break;
  }
  l.rightTip = damaged ? s.span * 0.3f : s.span / 2;
  return l;
}

Builder Fuselage(const AircraftShape& s, const Layout& l, bool near) {
  const float half = l.half, r = l.r;
  // A twin-boom aircraft's pod ends a little aft of the wing.
  const float tail = s.twinBooms ? -half * 0.45f : -half;
  Builder fuselage;
  if (near) {
    fuselage.Fuselage({{half, r * 0.35f, 0}, {half * 0.55f, r, 0}, {tail * 0.35f, r * 0.9f, 0}, {tail, r * 0.3f, r * 0.3f}}, 8);
  } else {
    fuselage.Fuselage({{half, r, 0}, {tail, r * 0.6f, r * 0.3f}}, 4);
  }
  return fuselage;
}

// The wing, and a biplane's upper wing with its struts (too thin to show
// at the far level).
Builder Wings(const AircraftShape& s, const Layout& l, bool near) {
  Builder wings;
  const float left = -s.span / 2;
  wings.Box({left, l.wingTop - l.wingThickness, l.wingBack}, {l.rightTip, l.wingTop, l.wingFront});
  if (s.wing != WingPlacement::kBiplane) return wings;
  const float upper = l.wingTop + s.wingChord;  // the upper wing's underside, a chord above the lower
  wings.Box({left, upper, l.wingBack}, {l.rightTip, upper + l.wingThickness, l.wingFront});
  if (!near) return wings;
  const float mid = (l.wingFront + l.wingBack) / 2, strut = 0.15f;
  for (float side : {-1.0f, 1.0f}) {
    const float interplane = side * s.span * 0.32f, cabane = side * l.r * 0.5f;
    wings.Box({interplane - strut, l.wingTop, mid - strut * 4}, {interplane + strut, upper, mid + strut * 4});
    wings.Box({cabane - strut, l.r * 0.7f, mid - strut}, {cabane + strut, upper, mid + strut});
  }
  return wings;
}

// The spanwise places of the wing engines, the first pair inboard and the
// second further out: where the flight models put the propeller hubs (and
// a failing engine's smoke) of the types that fly with them.
std::vector<float> NacelleStations(const AircraftShape& s) {
  std::vector<float> stations;
  for (int pair = 0; pair < s.engineNacelles / 2; ++pair) {
    const float out = s.span * (0.12f + 0.11f * float(pair));
    stations.insert(stations.end(), {-out, out});
  }
  return stations;
}

float NacelleHalfWidth(const AircraftShape& s) { return s.span * 0.028f; }

// The height of a nacelle's (and a boom's) centre: slung under a high wing,
// through a low one.
float NacelleCentre(const AircraftShape& s, const Layout& l) {
  const float w = NacelleHalfWidth(s);
  return s.wing == WingPlacement::kHigh ? l.wingTop - l.wingThickness - w * 0.6f : l.wingTop - l.wingThickness / 2;
}

// The wing engines' nacelles, reaching ahead of the wing, and a twin-boom
// aircraft's booms running aft of them to the tail.
Builder Nacelles(const AircraftShape& s, const Layout& l) {
  Builder nacelles;
  const float w = NacelleHalfWidth(s), centre = NacelleCentre(s, l);
  const float front = l.wingFront + s.wingChord * 0.45f, back = l.wingBack + s.wingChord * 0.2f;
  for (float y : NacelleStations(s)) {
    nacelles.Box({y - w, centre - w, back}, {y + w, centre + w, front});
    if (s.twinBooms) {
      const float b = w * 0.45f;
      nacelles.Box({y - b, centre - b, -l.half}, {y + b, centre + b, back});
    }
  }
  return nacelles;
}

// The tailplane and fin at the fuselage's end, or between and on the booms.
std::pair<Builder, Builder> Tail(const AircraftShape& s, const Layout& l) {
  const float r = l.r, half = l.half;
  const std::vector<float> booms = s.twinBooms ? NacelleStations(s) : std::vector<float>{0.0f};
  const float base = s.twinBooms ? NacelleCentre(s, l) + NacelleHalfWidth(s) * 0.45f : r * 0.2f;
  const float tailHalfSpan = s.twinBooms ? booms.back() : s.span * 0.18f;
  Builder tail;
  tail.Box({-tailHalfSpan, base, -half}, {tailHalfSpan, base + l.tailThickness, -half + s.wingChord * 0.5f});
  Builder fin;
  const float finBase = s.twinBooms ? base : r * 0.3f;
  const V3 finMin{booms.front() - 0.3f, finBase, -half}, finMax{booms.front() + 0.3f, finBase + s.finHeight, -half + s.wingChord * 0.6f};
  fin.mapping = {true, finMin, finMax};
  for (float y : booms) fin.Box({y - 0.3f, finMin.y, finMin.z}, {y + 0.3f, finMax.y, finMax.z});
  return {tail, fin};
}

LodRecord BuildLod(const AircraftShape& s, bool near, bool damaged) {
  const Layout l = LayoutOf(s, near, damaged);
  const float half = l.half, r = l.r;
  LodRecord lod;
  lod.name = near ? "near" : "far";
  lod.switchInDistance = near ? 0 : kFarLodDistance;
  lod.boundingRadius = std::max(s.length, s.span) * 0.6f;

  auto [tail, fin] = Tail(s, l);
  lod.meshes = {Fuselage(s, l, near).Mesh("fuselage", "Skin"), Wings(s, l, near).Mesh("wings", "Skin"),
                tail.Mesh("tailplane", "Skin"), fin.Mesh("fin", "Marking")};
  if (s.engineNacelles > 0) lod.meshes.push_back(Nacelles(s, l).Mesh("nacelles", "Skin"));
  if (damaged) {
    Builder scorch;
    scorch.Box({l.rightTip, l.wingTop - r * 0.25f, l.wingBack - 0.2f}, {l.rightTip + 0.4f, l.wingTop + r * 0.05f, l.wingFront + 0.2f});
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

std::optional<AircraftShape> ShapeForModel(const std::string& modelName) {
  struct Entry {
    const char* names;  // space-separated
    AircraftShape shape;
  };
  static const Entry kEntries[] = {
      {"f86 mig15brown mig15green mig15grey mig15uti f84 f94 f80 t33 f9f f2h f3d",
       {36, 37, 2.6f, 8, 0.05f, 7, {190, 195, 200}}},
      {"f51 yak9 la7 f4u ad4 t6 yak18 f82 f7f", {32, 36, 2.3f, 7, -0.1f, 6, {150, 160, 120}}},
      {"b29 rb45 pbm5", {80, 110, 5.0f, 16, 0.0f, 18, {200, 200, 205}}},
      // A single-engine attack aircraft, a little larger than the fighters:
      // drawn as a bomber it showed wings half as wide again as its hit box.
      {"il10", {38, 44, 3.0f, 8, 0.0f, 7, {140, 150, 115}}},
      // The types no class fits, each at its own length and span.
      {"tu2", {45, 62, 2.7f, 11, 0.0f, 7, {115, 130, 95}, 2}},
      {"b26", {50, 70, 3.0f, 11, 0.0f, 10, {70, 72, 78}, 2}},
      {"c54", {94, 118, 5.5f, 17, 0.0f, 17, {200, 200, 200}, 4}},
      {"c119", {87, 109, 5.0f, 15, 0.0f, 13, {185, 188, 190}, 2, WingPlacement::kHigh, true}},
      {"po2", {27, 37, 1.7f, 5, -0.15f, 4, {105, 125, 80}, 0, WingPlacement::kBiplane}},
      {"oe1", {26, 36, 1.9f, 5.5f, -0.1f, 4.5f, {175, 178, 170}, 0, WingPlacement::kHigh}},
  };
  std::string name = " " + Lower(modelName) + " ";
  for (const Entry& entry : kEntries) {
    if ((" " + std::string(entry.names) + " ").find(name) != std::string::npos) return entry.shape;
  }
  return std::nullopt;
}

ObjectModelFile BuildAircraftModel(const AircraftShape& shape) {
  ObjectModelFile model;
  model.materials = Materials(shape);
  model.variants = {{"intact", kIntactVariant, {BuildLod(shape, true, false), BuildLod(shape, false, false)}},
                    {"damaged", kDamagedVariant, {BuildLod(shape, true, true), BuildLod(shape, false, true)}}};
  return model;
}

}  // namespace writers
