#pragma once
// The model files a flight loads besides the terrain and the sky: one per
// aircraft model index of the type table, and the ordnance, smoke, crater,
// shadow, bail-out pilot and ship models, written into root/Models under the
// names the game loads them by (core/model_files.h).

#include <filesystem>
#include <string>

namespace writers {

bool WriteAircraftModels(const std::filesystem::path& root, std::string& error);
bool WriteEffectModels(const std::filesystem::path& root, std::string& error);

// Where the file of a model the game names ("Models\\KoreaMap") lies under
// root.
std::filesystem::path ModelFilePath(const std::filesystem::path& root, const char* modelFile);

}  // namespace writers
