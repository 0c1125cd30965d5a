#include "tools/writers/stand_in_sky.h"

#include <cmath>
#include <numbers>
#include <string>

namespace writers {
namespace {

constexpr float kDeckHalf = 132000.0f;
// The world box around the dome: as far as land is drawn, down to just
// below sea level.
constexpr float kBoxHalf = 105600.0f;

// The flat dome of the plain forms and of the inside of the deck: a
// hemisphere from 2,000 ft below its centre up.
constexpr float kFlatDomeRadius = 100000.0f;
constexpr int kFlatDomeRings = 6;
constexpr int kFlatDomeSegments = 16;

// The shaded dome stands on a flat ring at the height of its centre: the
// haze band, from where the land ends (its fog ends at 100,320 ft) out to
// the foot of the sky. The sky is so wide that, seen from any height an
// aircraft reaches, its foot lies less than a degree below eye level: the
// horizon line.
//
// The dome is drawn by the shade texture's colours at its vertices, spread
// between them in screen space (render/sky/sky_shades.h): its rings lie
// close where the shade changes fast, a degree and a half apart just above
// eye level, so that each triangle spans a small step of colour and the
// gradient follows the texture's. Along a ring the colour stays the same,
// so 16 segments hold it as well as more would, at half the triangles.
constexpr int kSegments = 16;
constexpr float kBandRadii[] = {4000000, 2000000, 1000000, 500000, 300000, 200000, 140000, 100000};
constexpr float kSkyElevationsDegrees[] = {0, 1.5f, 3, 4.5f, 6.5f, 9, 12, 16, 21, 28, 38, 52, 70};
constexpr float kSkyRadius = kBandRadii[0];

// The shade texture: one colour a row, the sky from the zenith (top row)
// down to eye level, then the band from eye level down to the land's edge.
constexpr int kShadeSize = 64;
constexpr int kSkyRows = 40;
constexpr int kBandRows = kShadeSize - kSkyRows;

struct SkyShades {
  const char* texture;
  Rgb zenith, horizon;  // overhead and just above eye level
  Rgb farBand;          // just below eye level
  Rgb nearBand;         // where the land or the deck ends: the colour it fades to
};

constexpr SkyShades kDay{"SkyDay.bmp", {60, 100, 200}, {200, 214, 236}, {112, 128, 134}, {200, 200, 200}};
constexpr SkyShades kDusk{"SkyDusk.bmp", {45, 55, 115}, {235, 150, 85}, {82, 62, 60}, {0, 0, 0}};
constexpr SkyShades kDawn{"SkyDawn.bmp", {95, 125, 180}, {225, 210, 170}, {92, 100, 96}, {0, 0, 0}};
constexpr SkyShades kNight{"SkyNight.bmp", {0, 6, 20}, {22, 40, 66}, {6, 9, 14}, {0, 0, 0}};
constexpr SkyShades kOvercast{"SkyOvercast.bmp", {112, 106, 120}, {150, 144, 158}, {98, 104, 104}, {140, 132, 148}};
constexpr SkyShades kAboveDeck{"SkyAboveDeck.bmp", {55, 95, 200}, {170, 196, 240}, {214, 218, 228}, {236, 236, 240}};
constexpr const SkyShades* kShadedSkies[] = {&kDay, &kDusk, &kDawn, &kNight, &kOvercast, &kAboveDeck};

struct DomeStyle {
  int32_t key;
  Rgb colour;                // the flat colour of the plain form
  float boxBottom, boxTop;   // render y, relative to the dome
  const SkyShades* shades;   // null: flat
};

// Dome variants: clear sky at times of day 0-3 (day, dusk, dawn, night),
// below the deck at the four cloud bases, inside and above the deck.
constexpr DomeStyle kDomes[] = {
    {0, {155, 179, 255}, -100, 70000, &kDay},       {1, {210, 140, 90}, -100, 70000, &kDusk},
    {2, {190, 180, 150}, -100, 70000, &kDawn},      {3, {0, 17, 37}, -100, 70000, &kNight},
    {4, {140, 132, 148}, -100, 1000, &kOvercast},   {5, {140, 132, 148}, -100, 3000, &kOvercast},
    {6, {140, 132, 148}, -100, 6000, &kOvercast},   {7, {140, 132, 148}, -100, 70000, &kOvercast},
    {10, {140, 132, 148}, -5000, 5000, nullptr},    {11, {120, 160, 240}, -100, 70000, &kAboveDeck},
};

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

uint8_t Mix(uint8_t from, uint8_t to, float t) { return uint8_t(std::lround(from + (to - from) * t)); }

BmpColor Mix(const Rgb& from, const Rgb& to, float t) {
  return {Mix(from[0], to[0], t), Mix(from[1], to[1], t), Mix(from[2], to[2], t)};
}

// The texture coordinate of a row's centre.
float RowTv(float row) { return (row + 0.5f) / kShadeSize; }

// A ring of vertices at that radius and height, all at one texture row.
void AddRing(SkyVariantRecord& variant, float radius, float height, float row) {
  for (int s = 0; s < kSegments; ++s) {
    const float azimuth = 2 * std::numbers::pi_v<float> * float(s) / kSegments;
    variant.vertices.push_back({radius * std::sin(azimuth), height, radius * std::cos(azimuth), 0.5f, RowTv(row)});
  }
}

// Quads between the ring starting at vertex `first` and the one after it,
// wound to face a viewer inside the dome: the walls run upward, the band
// inward.
void JoinRings(SkyVariantRecord& variant, int first, bool inward) {
  for (int s = 0; s < kSegments; ++s) {
    const auto a = uint16_t(first + s), b = uint16_t(first + (s + 1) % kSegments);
    const auto c = uint16_t(a + kSegments), d = uint16_t(b + kSegments);
    if (inward) {
      variant.faces.push_back({a, d, c});
      variant.faces.push_back({a, b, d});
    } else {
      variant.faces.push_back({a, c, d});
      variant.faces.push_back({a, d, b});
    }
  }
}

// The band, ring by ring from the sky's foot in to the land's edge.
void AddBand(SkyVariantRecord& variant) {
  const int first = int(variant.vertices.size());
  constexpr int kRings = int(std::size(kBandRadii));
  for (int ring = 0; ring < kRings; ++ring) {
    AddRing(variant, kBandRadii[ring], 0, kSkyRows + float(ring) * (kBandRows - 1) / (kRings - 1));
  }
  for (int ring = 0; ring + 1 < kRings; ++ring) JoinRings(variant, first + ring * kSegments, true);
}

// The sky from eye level to the zenith.
void AddSky(SkyVariantRecord& variant) {
  const int first = int(variant.vertices.size());
  constexpr int kRings = int(std::size(kSkyElevationsDegrees));
  auto rowOf = [](float degrees) { return (kSkyRows - 1) * (1 - degrees / 90); };
  for (float degrees : kSkyElevationsDegrees) {
    const float elevation = Radians(degrees);
    AddRing(variant, kSkyRadius * std::cos(elevation), kSkyRadius * std::sin(elevation), rowOf(degrees));
  }
  for (int ring = 0; ring + 1 < kRings; ++ring) JoinRings(variant, first + ring * kSegments, false);
  variant.vertices.push_back({0, kSkyRadius, 0, 0.5f, RowTv(0)});
  const auto top = uint16_t(variant.vertices.size() - 1);
  const int last = first + (kRings - 1) * kSegments;
  for (int s = 0; s < kSegments; ++s) {
    variant.faces.push_back({uint16_t(last + s), top, uint16_t(last + (s + 1) % kSegments)});
  }
}

// A hemisphere of one colour seen from inside: rings from 2,000 ft below
// the centre up, then the top.
void AddFlatDome(SkyVariantRecord& variant) {
  for (int ring = 0; ring < kFlatDomeRings; ++ring) {
    const float elevation = std::numbers::pi_v<float> / 2 * float(ring) / kFlatDomeRings;
    for (int s = 0; s < kFlatDomeSegments; ++s) {
      const float azimuth = 2 * std::numbers::pi_v<float> * float(s) / kFlatDomeSegments;
      variant.vertices.push_back({kFlatDomeRadius * std::cos(elevation) * std::sin(azimuth),
                                  kFlatDomeRadius * std::sin(elevation) - 2000.0f,
                                  kFlatDomeRadius * std::cos(elevation) * std::cos(azimuth), 0, 0});
    }
  }
  variant.vertices.push_back({0, kFlatDomeRadius - 2000.0f, 0, 0, 0});
  const auto top = uint16_t(variant.vertices.size() - 1);
  for (int ring = 0; ring < kFlatDomeRings; ++ring) {
    for (int s = 0; s < kFlatDomeSegments; ++s) {
      const auto a = uint16_t(ring * kFlatDomeSegments + s);
      const auto b = uint16_t(ring * kFlatDomeSegments + (s + 1) % kFlatDomeSegments);
      if (ring + 1 == kFlatDomeRings) {
        variant.faces.push_back({a, top, b});
        continue;
      }
      const auto c = uint16_t(a + kFlatDomeSegments), d = uint16_t(b + kFlatDomeSegments);
      variant.faces.push_back({a, c, d});
      variant.faces.push_back({a, d, b});
    }
  }
}

// The cloud deck: a flat square at the instance's height, facing down
// (from below) or up (from above).
void AddDeck(SkyVariantRecord& variant, bool fromAbove) {
  variant.vertices = {{-kDeckHalf, 0, -kDeckHalf, 0, 1}, {-kDeckHalf, 0, kDeckHalf, 0, 0},
                      {kDeckHalf, 0, kDeckHalf, 1, 0},   {kDeckHalf, 0, -kDeckHalf, 1, 1}};
  if (fromAbove) {
    variant.faces = {{0, 1, 2}, {0, 2, 3}};
  } else {
    variant.faces = {{0, 2, 1}, {0, 3, 2}};
  }
}

MaterialRecord SkyMaterial(const std::string& name, const Rgb& colour, const char* texture = nullptr) {
  MaterialRecord material;
  material.name = name;
  material.ambient = material.diffuse = colour;
  if (texture) material.texturePath = texture;
  return material;
}

Bmp8Image ShadeTexture(const SkyShades& shades) {
  Bmp8Image image;
  image.width = image.height = kShadeSize;
  for (int row = 0; row < kSkyRows; ++row) {
    // Pale only near eye level: the haze thins fast with elevation.
    const float below = float(row) / (kSkyRows - 1);
    image.palette.push_back(Mix(shades.zenith, shades.horizon, below * below * below));
  }
  for (int row = 0; row < kBandRows; ++row) {
    image.palette.push_back(Mix(shades.farBand, shades.nearBand, float(row) / (kBandRows - 1)));
  }
  image.pixels.resize(size_t(kShadeSize) * kShadeSize);
  for (int y = 0; y < kShadeSize; ++y) {
    for (int x = 0; x < kShadeSize; ++x) image.At(x, y) = uint8_t(y);
  }
  return image;
}

}  // namespace

SkyModelFile BuildNewSky() {
  SkyModelFile sky;
  for (int32_t plain : {0, 20}) {
    for (const DomeStyle& style : kDomes) {
      const std::string material = "Dome" + std::to_string(style.key + plain);
      const bool shaded = style.shades && !plain;
      sky.materials.push_back(SkyMaterial(material, style.colour, shaded ? style.shades->texture : nullptr));
      SkyVariantRecord variant;
      variant.key = style.key + plain;
      variant.name = "dome";
      variant.material = material;
      variant.boxMin = {-kBoxHalf, style.boxBottom, -kBoxHalf};
      variant.boxMax = {kBoxHalf, style.boxTop, kBoxHalf};
      if (shaded) {
        AddBand(variant);
        AddSky(variant);
      } else {
        AddFlatDome(variant);
      }
      sky.variants.push_back(std::move(variant));
    }
    for (int32_t deck : {8, 9}) {
      const std::string material = "Deck" + std::to_string(deck + plain);
      sky.materials.push_back(SkyMaterial(material, deck == 8 ? Rgb{150, 150, 158} : Rgb{236, 236, 240}));
      SkyVariantRecord variant;
      variant.key = deck + plain;
      variant.name = "deck";
      variant.material = material;
      variant.boxMin = {-kDeckHalf, -10, -kDeckHalf};
      variant.boxMax = {kDeckHalf, 10, kDeckHalf};
      AddDeck(variant, deck == 9);
      sky.variants.push_back(std::move(variant));
    }
  }
  return sky;
}

std::vector<ArchiveEntry> SkyTextureEntries() {
  std::vector<ArchiveEntry> entries;
  for (const SkyShades* shades : kShadedSkies) entries.push_back({shades->texture, EncodeBmp8(ShadeTexture(*shades))});
  return entries;
}

}  // namespace writers
