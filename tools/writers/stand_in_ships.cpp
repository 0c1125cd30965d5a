/*
 * Builds simple ship models out of boxes and writes them as model files. A shape's dimensions
 * yield two variants, afloat and sunk, which share the same materials and hull outline.
 */
#include "tools/writers/stand_in_ships.h"

#include "tools/writers/box_mesh.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

constexpr const char* kHullMaterial = "Hull";
constexpr const char* kDeckMaterial = "Deck";
// The ship's position lies 5 ft above the sea; the waterline is 5 ft below it.
constexpr float kWaterline = -5.0f;

LodRecord ShipLod(const ShipShape& s, bool sunk) {
  const float half = s.length / 2, beam = s.beam / 2;
  // Heights are relative to the ship's position: a freeboard of 55 puts the deck at 50, while a
  // sunk hull's top sits at -3, two feet above the water.
  const float deck = sunk ? kWaterline + 2 : kWaterline + s.freeboard;
  LodRecord lod;
  lod.name = sunk ? "sunk" : "afloat";
  // The extra 10 ft takes in the hull's corners: ValleyForge's upper ones lie about 407 ft out,
  // within 410.
  lod.boundingRadius = half + 10;
  lod.meshes.push_back(BoxMesh("hull", kHullMaterial, {-beam, kWaterline - 3, -half}, {beam, deck, half}));
  if (!sunk) {
    // Positive x is starboard. ValleyForge's island spans x 24.75 to 41.25, inside its 55 ft half
    // beam; HeloScow's spans -24 to 0.
    const float islandX = s.flatDeck ? beam * 0.6f : -beam * 0.4f;
    const float islandWidth = s.flatDeck ? beam * 0.3f : beam * 0.8f;
    const float islandLength = s.flatDeck ? s.length * 0.12f : s.length * 0.25f;
    lod.meshes.push_back(BoxMesh("island", kDeckMaterial, {islandX - islandWidth / 2, deck, -islandLength / 2},
                                 {islandX + islandWidth / 2, deck + 35, islandLength / 2}));
  }
  return lod;
}

}  // namespace

ObjectModelFile BuildShipModel(const ShipShape& shape) {
  ObjectModelFile model;
  model.materials.push_back({kHullMaterial, "", {95, 100, 110}, {95, 100, 110}, {0, 0, 0}, 0.0f, 0.0f});
  model.materials.push_back({kDeckMaterial, "", {150, 150, 145}, {150, 150, 145}, {0, 0, 0}, 0.0f, 0.0f});
  model.variants.push_back({"afloat", kAfloatVariant, {ShipLod(shape, false)}});
  model.variants.push_back({"sunk", kSunkVariant, {ShipLod(shape, true)}});
  return model;
}

bool WriteStandInShips(const std::filesystem::path& root, std::string& error) {
  struct Ship {
    const char* file;
    ShipShape shape;
  };
  const Ship ships[] = {
      {"ValleyForge.mdl", {800, 110, 55, true}},
      {"HeloScow.mdl", {450, 60, 25, false}},
      {"Everston.mdl", {650, 70, 30, false}},
  };
  for (const Ship& ship : ships) {
    // The first failure ends the run, leaving ships already written in place.
    if (!WriteFileBytes(root / "Models" / ship.file, WriteObjectModel(BuildShipModel(ship.shape)), error)) return false;
  }
  return true;
}

}  // namespace writers
