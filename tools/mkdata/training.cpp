// The training lessons' waypoint files and the sound map of their cues.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_set_files.h"
#include "core/game_mode.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/output_file.h"
#include "tools/writers/sound_map_writer.h"
#include "tools/writers/stand_in_training.h"
#include "tools/writers/train_waypoint_writer.h"

namespace {

bool WriteTrainingFiles(const std::filesystem::path& root, std::string& error) {
  // One waypoint file for each training mode, the index running from 0 to kTrainingModeCount - 1.
  for (int32_t i = 0; i < kTrainingModeCount; ++i) {
    const GameModeId mode = TrainingModeAt(i);
    const std::filesystem::path path = root / "Missions" / "Training" / "Waypts" / writers::TrainingCourseFile(mode);
    // The first failure ends the step with false: files written before it stay on disk, and the
    // sound map below is not reached.
    if (!writers::WriteFileBytes(path, writers::WriteTrainWaypoints(writers::TrainingCourse(mode)), error)) return false;
  }
  // The map is built as text, then copied byte for byte into a vector because WriteFileBytes takes
  // bytes, so no line-end translation happens here.
  const std::string text = writers::WriteSoundMap(writers::StandInSoundMap());
  return writers::WriteFileBytes(writers::DataSetPath(root, data_set::kSoundMapPath),
                                 std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace

KELVO_DATASET_STEP(57, "training waypoint files and KelvoData/sound_map.dat", WriteTrainingFiles);
