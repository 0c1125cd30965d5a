// The crater and shadow models.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_ground_marks.h"

namespace {

bool WriteGroundMarks(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInGroundMarks(root, error);
}

}  // namespace

// The number 52 sets only when a free thread takes this job, not that lower-numbered steps have
// ended.
KELVO_DATASET_STEP(52, "crater and shadow models", WriteGroundMarks);
