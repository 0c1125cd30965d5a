#pragma once
// A low-poly aircraft for the stand-in data set: fuselage, wings, tailplane,
// a fin carrying a colour-keyed marking, and a canopy and the gear legs and
// doors that the instance moves as keyed parts. Two variants (intact and damaged) and two levels of
// detail. The proportions come from a small table of airframe classes and of
// the types that no class fits (drawn at their own length and span, with
// their engines on the wings, a high or a second wing, or twin booms), so
// every aircraft model file of the game gets a recognisable, drawable shape.

#include <cstdint>
#include <optional>
#include <string>

#include "tools/writers/model_writer.h"

namespace writers {

// Texture entries of "KelvoData\\Texmaps.tmr" that the aircraft use.
inline constexpr const char* kSkinTexture = "Skin.bmp";
inline constexpr const char* kMarkingTexture = "Marking.bmp";

// Variant keys, the canopy's part key and the far level's switch-in distance.
inline constexpr int32_t kIntactVariant = 0;
inline constexpr int32_t kDamagedVariant = 1;
inline constexpr int32_t kCanopyPartKey = 90;
inline constexpr uint32_t kFarLodDistance = 1500;

// Where the wing sits: low (below the fuselage's middle), high (on its top),
// or a biplane's pair, the lower under the fuselage and the upper above it.
enum class WingPlacement { kLow, kHigh, kBiplane };

struct AircraftShape {
  float length = 36;         // nose to tail, feet
  float span = 37;           // wing tip to wing tip
  float radius = 2.6f;       // of the fuselage
  float wingChord = 8;       // at the root
  float wingStation = 0.05f;  // wing's leading edge, as a fraction of the length aft of the middle
  float finHeight = 7;
  Rgb skin{190, 195, 200};
  int engineNacelles = 0;  // on the wings, in pairs; 0 for an engine in the nose or fuselage
  WingPlacement wing = WingPlacement::kLow;
  // A short fuselage pod and a tail boom aft of each of two engines, the
  // tailplane between the booms and a fin on each.
  bool twinBooms = false;
};

// The shape of an aircraft model file name ("f86", "B29", ...); nothing for
// a name no shape is given, which the writer reports rather than draw a
// fighter in its place.
std::optional<AircraftShape> ShapeForModel(const std::string& modelName);

ObjectModelFile BuildAircraftModel(const AircraftShape& shape);

}  // namespace writers
