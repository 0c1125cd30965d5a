#pragma once
// The model files a flight loads besides the terrain and the sky: one per
// aircraft model index of the type table, and the ordnance, smoke, crater,
// shadow, bail-out pilot and ship models, written into root/Models.

#include <filesystem>
#include <string>

namespace writers {

bool WriteAircraftModels(const std::filesystem::path& root, std::string& error);
bool WriteEffectModels(const std::filesystem::path& root, std::string& error);

}  // namespace writers
