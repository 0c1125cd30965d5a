#pragma once
// The stream request table: the 948 sound request numbers that the sound
// manager answers with a streamed sound, each with its file, the volume
// setting it takes, whether it is an exclusive voice and the message it posts
// when it ends. Five groups: effects, and four voice groups consulted only
// while voices are on and the pilot is in the aircraft. The canopy rows 18
// and 19 depend on the manager's state and are carried out by the manager.

#include <cstdint>
#include <string>
#include <vector>

#include "core/sound_ids.h"

enum class StreamGroup { kEffects, kVoices, kF86Voices, kTraining, kRadio };
enum class StreamVolume { kEffects, kVoice, kMusic };

struct StreamRow {
  SoundId number;
  std::string file;  // "Sounds\\flapsup.esc"
  StreamGroup group;
  StreamVolume volume;
  int32_t bExclusive;
  int32_t completionClass;  // 0: none
  SoundId completionId;  // the sound its completion message names
};

// Every row, in no particular order; built once.
const std::vector<StreamRow>& StreamRows();
// The row of that number in that group, or none.
const StreamRow* FindStreamRow(StreamGroup group, SoundId number);
