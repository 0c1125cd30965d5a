#pragma once
// Writes a finished byte image to a file, creating its folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace writers {

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace writers
