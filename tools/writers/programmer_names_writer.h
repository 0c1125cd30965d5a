#pragma once
// Writes the programmer-names setting: one name a line.

#include <filesystem>
#include <string>
#include <vector>

namespace writers {

std::string EncodeProgrammerNames(const std::vector<std::string>& names);
bool WriteProgrammerNames(const std::filesystem::path& path, const std::vector<std::string>& names,
                          std::string& error);

}  // namespace writers
