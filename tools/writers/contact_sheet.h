#pragma once
// The contact sheet of the menu pages: all 87 built pages as the player sees
// them at rest, each under a line with its id and name, their hot spots
// outlined, eight to a row in one PNG picture, for reviewing the stand-in
// art at a glance. Pages that only play a movie show black.

#include <filesystem>
#include <string>

namespace writers {

inline constexpr int kContactSheetColumns = 8;
inline constexpr int kContactSheetCaption = 20;  // rows above each page

bool WriteContactSheet(const std::filesystem::path& file, std::string& error);

}  // namespace writers
