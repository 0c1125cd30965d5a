// The cockpit message map.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_set_files.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/output_file.h"
#include "tools/writers/overlay_map_writer.h"

namespace {

bool WriteOverlayMapFile(const std::filesystem::path& root, std::string& error) {
  // The whole map is built in memory as text before the file is written.
  const std::string text = writers::WriteOverlayMap(writers::StandInOverlayMessages());
  // Copies the characters one for one, with no terminating null added; a false result makes the
  // job runner hand out no more jobs.
  return writers::WriteFileBytes(writers::DataSetPath(root, data_set::kOverlayMapPath),
                                 std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace

KELVO_DATASET_STEP(56, "KelvoData/overlay_map.dat", WriteOverlayMapFile);
