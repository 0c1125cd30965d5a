// The streamed sounds of the Sounds folder: effects, music, voices, radio
// calls and training cues.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_streams.h"

namespace {

bool WriteStreamSounds(const std::filesystem::path& root, std::string& error) {
  return writers::WriteSoundSources(root, writers::StandInStreamSoundSources(), error);
}

}  // namespace

KELVO_DATASET_STEP(22, "streamed sounds", WriteStreamSounds);
