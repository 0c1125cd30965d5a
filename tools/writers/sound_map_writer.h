#pragma once
// Writes the training sound map ("KelvoData\sound_map.dat"): a comment head,
// then for each block its line of cue names (comma and blank between them)
// and its text lines, each ended by "\" but the last, ended by "#".

#include <string>
#include <vector>

namespace writers {

struct SoundMapBlock {
  std::vector<std::string> names;  // "TR3_7"
  std::vector<std::string> lines;  // at most 10, each at most 30 characters
};

std::string WriteSoundMap(const std::vector<SoundMapBlock>& blocks);

}  // namespace writers
