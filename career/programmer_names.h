#pragma once
// The pilot names whose logon sets the game's programmer flag: a setting in
// "PlayerData/ProgrammerNames.txt", one name a line (at most 19 characters;
// longer and empty lines are no names). Without the file the four default
// names hold.

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kProgrammerNamesPath = "PlayerData/ProgrammerNames.txt";
inline constexpr std::array<const char*, 4> kDefaultProgrammerNames = {"brisvantolm", "musterpavol", "tobrikum",
                                                                       "plovtask"};

// The names of the file's text.
std::vector<std::string> ParseProgrammerNames(std::string_view text);

// The names of the setting file, or the defaults when it cannot be read.
std::vector<std::string> LoadProgrammerNames();
