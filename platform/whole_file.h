#pragma once
// Small files read and written whole, by game path. A write goes to a
// temporary file beside the target, which then replaces the target in one
// rename, so a reader never sees a half-written file; missing folders on the
// way are created.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// At most `maxBytes` bytes from the start of the file; nullopt when it cannot
// be opened.
std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view gamePath, size_t maxBytes);
bool ReplaceFile(std::string_view gamePath, std::span<const uint8_t> bytes);

}  // namespace platform
