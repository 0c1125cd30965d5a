#pragma once
// The ships of the stand-in data set ("Models\ValleyForge", "HeloScow" and
// "Everston"): grey hulls with a superstructure, along the model's forward
// axis and as long as the game's ship table says. Variant 0 is afloat,
// variant 1 sunk (the hull awash, the superstructure gone).

#include <filesystem>
#include <string>

#include "tools/writers/model_writer.h"

namespace writers {

inline constexpr int32_t kAfloatVariant = 0;
inline constexpr int32_t kSunkVariant = 1;

struct ShipShape {
  float length = 650;
  float beam = 70;
  float freeboard = 30;    // deck height above the waterline
  bool flatDeck = false;   // a carrier: the island stands to starboard
};

ObjectModelFile BuildShipModel(const ShipShape& shape);

bool WriteStandInShips(const std::filesystem::path& root, std::string& error);

}  // namespace writers
