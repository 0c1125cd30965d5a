#pragma once
// Force-feedback effect files (.FRC): text lines of "key value", and the six
// stand-in effects of the StickEffects folder.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/force_feedback.h"

namespace writers {

std::string ForceEffectText(const platform::ForceEffect& effect);
bool WriteForceEffectFile(const std::filesystem::path& path, const platform::ForceEffect& effect, std::string& error);

struct NamedForceEffect {
  std::string name;  // "Impact.FRC"
  platform::ForceEffect effect;
};

// StickShaker, Impact, Cannon, Touchdown, SwitchClick and StickForce.
std::vector<NamedForceEffect> StandInStickEffects();
bool WriteStandInStickEffects(const std::filesystem::path& root, std::string& error);

}  // namespace writers
