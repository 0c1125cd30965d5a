/*
 * Opens the targets database, checks its tag and hands the rest of the stream to a new
 * target-group object, whose result is returned as it is.
 */
#include "sim/builder/targets_database.h"

#include <fstream>
#include <string>

#include "core/error_report.h"
#include "core/game.h"
#include "core/setup_process.h"
#include "platform/file_paths.h"
#include "render/model/model_stream.h"
#include "render/targets/target_group_object.h"

namespace {

constexpr const char* kTargetsPath = "Models\\KelvoRynTargets.tdb";

}  // namespace

int ReadTargets(CSetupProcess& setup, CWorld* world) {
  CGame& game = *setup.pGame;
  const std::string path = std::string(game.DataRoot) + kTargetsPath;
  std::ifstream in = platform::OpenInputFile(path, std::ios::binary);
  if (!in) {
    ReportError("Could not find KelvoRynTargets.tdb in the Models Directory.");
    return 0;
  }
  in.seekg(0, std::ios::end);
  const auto size = static_cast<uint64_t>(in.tellg());
  in.seekg(0, std::ios::beg);
  // Caught ahead of the tag test, so an empty file gets its own message instead of being called
  // damaged.
  if (size == 0) {
    ReportError("Targets database %s is empty.", path.c_str());
    return 0;
  }
  ModelStream stream(in, size, path);
  // Reading the tag also moves the stream past it, so the target-group object starts at the body.
  if (stream.String() != "TDB") {
    ReportError("Targets database %s is damaged: it does not begin with \"TDB\".", path.c_str());
    return 0;
  }
  auto* targets = new CTargetGroupObject(&game, setup.pExecuteList, setup.pPostOffice, setup.pGameHandle, world, 0);
  return targets->ReadTargets(stream);
}
