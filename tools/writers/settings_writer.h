#pragma once
// The three settings files of the PlayerData folder, written whole from the
// values given (the defaults unless told otherwise).

#include <filesystem>
#include <string>

#include "menus/settings_files.h"

namespace writers {

bool WriteSettingsFiles(const std::filesystem::path& playerData, const SetupVarArray& setupVars,
                        const JoyMapArray& joyMap, int32_t runCounter, std::string& error);

}  // namespace writers
