#pragma once
// The stand-in sound set of the Sounds folder: synthesised tones and noise
// for the 19 effect files and the 84 engine files (propeller samples
// E000-E053, jet samples J007-J033, the start and the two stop samples).
// Looping sounds hold whole cycles, so a loop runs on without a click; the
// engine pitch rises with the sample number. Always the same bytes.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/sound_writer.h"

namespace writers {

struct NamedSound {
  std::string name;  // file name in the Sounds folder, "Cannon.esc"
  SoundFile sound;
};

// A sound made when it is written, so that a writer of many sounds holds
// one at a time.
struct SoundSource {
  std::string name;
  std::function<SoundFile()> make;
};

std::vector<NamedSound> StandInEffectSounds();
std::vector<NamedSound> StandInEngineSounds();

// Sounds into root/Sounds.
bool WriteSounds(const std::filesystem::path& root, const std::vector<NamedSound>& sounds, std::string& error);
bool WriteSoundSources(const std::filesystem::path& root, const std::vector<SoundSource>& sources, std::string& error);
// Both sets into root/Sounds.
bool WriteStandInSounds(const std::filesystem::path& root, std::string& error);

}  // namespace writers
