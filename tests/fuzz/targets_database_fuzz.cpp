// Feeds arbitrary bytes to the targets database reader as the flight
// builder does (the "TDB" tag, then the body), in a world whose data folder
// holds the stand-in target models (a scratch folder under /tmp, made at the
// first input and removed when the process exits), so that inputs naming
// them reach the groups and their targets. The reader
// must reject or load them without reading out of bounds, leaking or
// hanging; every target it keeps must index a group visual's entry.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "render/model/model_stream.h"
#include "render/model/texture.h"
#include "render/targets/target_group_instance.h"
#include "render/targets/target_group_object.h"
#include "render/world/world.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_targets.h"

namespace fs = std::filesystem;

namespace {

struct Scene {
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  CWorld world{&game, &executeList, &postOffice, &gameHandle, nullptr};
};

// The scratch data folder with the stand-in target models; it outlives every
// static object, so the exit handler can still name it.
const fs::path& DataFolder() {
  static const fs::path* folder = [] {
    auto* made = new fs::path("/tmp/kelvo-fuzz-targets-" + std::to_string(getpid()));
    std::string error;
    for (const writers::StandInTargetModel& model : writers::StandInTargetModels()) {
      if (!writers::WriteFileBytes(*made / "Models" / model.fileName, writers::WriteTargetGroupModel(model.model),
                                   error)) {
        std::abort();
      }
    }
    std::atexit([] { fs::remove_all(DataFolder()); });
    return made;
  }();
  return *folder;
}

void CheckTargets(const CTargetGroupObject& targets) {
  for (const auto& group : targets.Groups) {
    if (!group->pVisual) continue;
    for (const CTarget& target : group->targets) {
      bool found = false;
      for (const TargetEntry& entry : group->pVisual->entries) found = found || entry.id == target.entryId;
      if (!found) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setenv("KELVO_HEADLESS", "1", 1);
  static Scene* scene = new Scene;
  const fs::path previous = fs::current_path();
  fs::current_path(DataFolder());
  {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ModelStream stream(in, size, "Models\\KelvoRynTargets.tdb");
    CTargetGroupObject targets(&scene->game, &scene->executeList, &scene->postOffice, &scene->gameHandle,
                               &scene->world, 0);
    if (stream.String() == "TDB" && targets.ReadTargets(stream)) CheckTargets(targets);
  }
  scene->world.Clear();
  DeleteAllTextures();
  fs::current_path(previous);
  return 0;
}
