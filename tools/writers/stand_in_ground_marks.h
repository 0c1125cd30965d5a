#pragma once
// The ground marks of the stand-in data set: "Models\Crater" (variant 0 a
// bomb's crater, 1 a rocket's) and "Models\shadows" (a flat dark cross for
// every aircraft type code, and a small mark for the bail-out pilot).

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/writers/model_writer.h"

namespace writers {

inline constexpr int32_t kBombCraterVariant = 0;
inline constexpr int32_t kRocketCraterVariant = 1;
inline constexpr int32_t kBailOutShadowVariant = 55;

ObjectModelFile BuildCraterModel();
ObjectModelFile BuildShadowsModel();

bool WriteStandInGroundMarks(const std::filesystem::path& root, std::string& error);

}  // namespace writers
