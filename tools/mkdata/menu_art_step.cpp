// KelvoData/RelArtWork.tmr, the menu art archive, and the menu cursor's
// picture at the data root.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/menu_art.h"

namespace {

bool WriteMenuArt(const std::filesystem::path& root, std::string& error) {
  return writers::WriteMenuData(root, {}, error);
}

}  // namespace

KELVO_LARGE_DATASET_STEP(10, "KelvoData/RelArtWork.tmr and the menu cursor", WriteMenuArt);
