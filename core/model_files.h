#pragma once
// The world models' files by model index, spelt as the stand-in data set
// writes them: the one list that the flight's set-up, the aircraft
// information viewer and the data set's writers read.

#include <cstdint>
#include <span>

#include "core/aircraft_type_table.h"

inline constexpr int32_t kNumModelIndices = 40;  // the aircraft's and ships' model files 0..39

// The model file of an aircraft's or a ship's model index ("Models\\f86"),
// or null for an index without one.
const char* ModelFileName(int32_t modelIndex);

// The models every flight loads besides its aircraft and ships.
inline constexpr int32_t kSkyModel = 100, kKoreaMapModel = 101, kOrdnanceModel = 102, kSmokeModel = 103,
                         kCraterModel = 104, kShadowsModel = 105, kBailOutModel = 330;
// The shadows model holds a shadow variant per type code, at the code's
// number, and the target marker's two. The marker is made showing the Tu-2
// model's shadow, until its first placing picks one of its own.
constexpr int32_t ShadowVariantOf(AircraftTypeCode code) { return TypeCodeNumber(code); }
inline constexpr int32_t kMarkerDimVariant = 41, kMarkerBrightVariant = 42;
inline constexpr int32_t kMarkerMadeVariant = ShadowVariantOf(kTu2ModelTypeCode);
// The bail-out pilot's shadow in the shadows model.
inline constexpr int32_t kBailOutShadowVariant = 55;
// The bail-out pilot model's pictures, by variant key: one for each stage of
// the way down.
enum BailOutPicture : int32_t {
  kSeatLeavingPicture = 0,   // in the ejection seat as it leaves the aircraft
  kSeatFallingPicture = 1,   // falling in the seat
  kJumpFallingPicture = 2,   // jumped, falling; also landed under an open chute
  kFreeFallPicture = 3,      // stable free fall
  kChuteOpeningPicture = 4,  // under the opening chute
  kChuteOpenPicture = 5,     // under the open chute
  kWithAircraftPicture = 6,  // still in the aircraft
};

struct FlightModelFile {
  int32_t ModelIndex;
  const char* File;  // "Models\\NewSky"
};
// Those models with their files, in the order a flight loads them.
std::span<const FlightModelFile> FlightModelFiles();
// The file of one of them; null for another index.
const char* FlightModelFileName(int32_t modelIndex);
