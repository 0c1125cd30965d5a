// KelvoData/RealTimeArt.tmr: the in-flight art archive, so far the loading
// page's wait pictures and watch gauge.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/wait_page_art.h"

namespace {

bool WriteRealTimeArt(const std::filesystem::path& root, std::string& error) {
  return writers::WriteArchive(root / "KelvoData" / "RealTimeArt.tmr", writers::WaitPageEntries(), error);
}

}  // namespace

KELVO_DATASET_STEP(30, "KelvoData/RealTimeArt.tmr", WriteRealTimeArt);
