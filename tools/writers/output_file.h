#pragma once
// Writes a finished byte image to a file, creating its folder; or the pieces
// of one, in turn, without joining them first. An existing file of that name
// is replaced by a new one, not written through.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace writers {

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error);
bool WriteFilePieces(const std::filesystem::path& path, std::span<const std::span<const uint8_t>> pieces,
                     std::string& error);

}  // namespace writers
