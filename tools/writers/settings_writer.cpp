/*
 * Encodes the three settings and writes them one after another; the first failure ends the chain,
 * so a false result can leave the earlier files already written.
 */
#include "tools/writers/settings_writer.h"

#include "tools/writers/output_file.h"

namespace writers {

bool WriteSettingsFiles(const std::filesystem::path& playerData, const SetupVarArray& setupVars,
                        const JoyMapArray& joyMap, int32_t runCounter, std::string& error) {
  return WriteFileBytes(playerData / "SetupVars.bin", EncodeSetupVars(setupVars), error) &&
         WriteFileBytes(playerData / "JoyStick.bin", EncodeJoyMap(joyMap), error) &&
         WriteFileBytes(playerData / "GameVars.bin", EncodeRunCounter(runCounter), error);
}

}  // namespace writers
