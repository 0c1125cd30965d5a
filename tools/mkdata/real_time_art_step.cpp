// KelvoData/RealTimeArt.tmr: the in-flight art archive: the loading page's
// wait pictures and watch gauge, the cockpit view art of every family at
// every time of day, the kneeboards and moving maps of every flight, the
// map's aircraft symbols, the blood drops and the black-out pictures.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/console_art.h"
#include "tools/writers/panel_art.h"
#include "tools/writers/wait_page_art.h"

namespace {

bool WriteRealTimeArt(const std::filesystem::path& root, std::string& error) {
  std::vector<writers::ArchiveSource> sources = writers::WaitPageSources();
  std::vector<writers::ArchiveSource> panels = writers::AllPanelArtSources();
  std::vector<writers::ArchiveSource> console = writers::ConsoleArtSources();
  for (auto* more : {&panels, &console}) {
    sources.insert(sources.end(), std::make_move_iterator(more->begin()), std::make_move_iterator(more->end()));
  }
  return writers::WriteArchiveFromSources(root / "KelvoData" / "RealTimeArt.tmr", std::move(sources), error);
}

}  // namespace

KELVO_DATASET_STEP(24, "KelvoData/RealTimeArt.tmr", WriteRealTimeArt);
