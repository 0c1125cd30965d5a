#include "tools/writers/stand_in_sky.h"

#include <cmath>
#include <string>

namespace writers {
namespace {

constexpr float kDomeRadius = 100000.0f;
constexpr float kDeckHalf = 132000.0f;
constexpr int kRings = 6;
constexpr int kSegments = 16;
constexpr float kPi = 3.14159265f;
// The world box around the dome: as far as land is drawn, down to just
// below sea level.
constexpr float kBoxHalf = 105600.0f;

struct DomeStyle {
  int32_t key;
  Rgb colour;
  float boxBottom, boxTop;  // render y, relative to the dome
};

// Dome variants: clear sky at times of day 0-3, below the deck at the four
// cloud bases, inside and above the deck.
constexpr DomeStyle kDomes[] = {
    {0, {155, 179, 255}, -100, 70000},  {1, {210, 140, 90}, -100, 70000},   {2, {190, 180, 150}, -100, 70000},
    {3, {0, 17, 37}, -100, 70000},      {4, {140, 132, 148}, -100, 1000},   {5, {140, 132, 148}, -100, 3000},
    {6, {140, 132, 148}, -100, 6000},   {7, {140, 132, 148}, -100, 70000},  {10, {140, 132, 148}, -5000, 5000},
    {11, {120, 160, 240}, -100, 70000},
};

// A hemisphere seen from inside: rings from the horizon up, then the top.
void AddDome(SkyVariantRecord& variant) {
  for (int ring = 0; ring < kRings; ++ring) {
    const float elevation = kPi / 2 * float(ring) / kRings;
    for (int s = 0; s < kSegments; ++s) {
      const float azimuth = 2 * kPi * float(s) / kSegments;
      variant.vertices.push_back({kDomeRadius * std::cos(elevation) * std::sin(azimuth),
                                  kDomeRadius * std::sin(elevation) - 2000.0f,
                                  kDomeRadius * std::cos(elevation) * std::cos(azimuth), 0, 0});
    }
  }
  variant.vertices.push_back({0, kDomeRadius - 2000.0f, 0, 0, 0});
  const auto top = uint16_t(variant.vertices.size() - 1);
  for (int ring = 0; ring < kRings; ++ring) {
    for (int s = 0; s < kSegments; ++s) {
      const auto a = uint16_t(ring * kSegments + s);
      const auto b = uint16_t(ring * kSegments + (s + 1) % kSegments);
      if (ring + 1 == kRings) {
        variant.faces.push_back({a, top, b});
        continue;
      }
      const auto c = uint16_t(a + kSegments), d = uint16_t(b + kSegments);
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

MaterialRecord SkyMaterial(const std::string& name, const Rgb& colour) {
  MaterialRecord material;
  material.name = name;
  material.ambient = material.diffuse = colour;
  return material;
}

}  // namespace

SkyModelFile BuildNewSky() {
  SkyModelFile sky;
  for (int32_t plain : {0, 20}) {
    for (const DomeStyle& style : kDomes) {
      const std::string material = "Dome" + std::to_string(style.key + plain);
      sky.materials.push_back(SkyMaterial(material, style.colour));
      SkyVariantRecord variant;
      variant.key = style.key + plain;
      variant.name = "dome";
      variant.material = material;
      variant.boxMin = {-kBoxHalf, style.boxBottom, -kBoxHalf};
      variant.boxMax = {kBoxHalf, style.boxTop, kBoxHalf};
      AddDome(variant);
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

}  // namespace writers
