// KelvoData/RealTimeArt.tmr: the in-flight art archive: the loading page's
// wait pictures and watch gauge, and the cockpit view art of every family at
// every time of day.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/panel_art.h"
#include "tools/writers/wait_page_art.h"

namespace {

bool WriteRealTimeArt(const std::filesystem::path& root, std::string& error) {
  std::vector<writers::ArchiveEntry> entries = writers::WaitPageEntries();
  std::vector<writers::ArchiveEntry> panels = writers::AllPanelArtEntries();
  entries.insert(entries.end(), std::make_move_iterator(panels.begin()), std::make_move_iterator(panels.end()));
  return writers::WriteArchive(root / "KelvoData" / "RealTimeArt.tmr", std::move(entries), error);
}

}  // namespace

KELVO_DATASET_STEP(30, "KelvoData/RealTimeArt.tmr", WriteRealTimeArt);
