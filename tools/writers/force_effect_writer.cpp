/*
 * Turns a force-feedback effect into text, one key and its value or values per line, and writes
 * such files for a fixed table of stick effects. The effect struct holds times in microseconds
 * while the table and the text use milliseconds, so Effect multiplies by 1000 and ForceEffectText
 * divides again.
 */
#include "tools/writers/force_effect_writer.h"

#include <vector>

#include "tools/writers/output_file.h"

namespace writers {
namespace {

const char* WaveformName(platform::ForceWaveform waveform) {
  switch (waveform) {
    case platform::ForceWaveform::kSine: return "sine";
    case platform::ForceWaveform::kSquare: return "square";
    case platform::ForceWaveform::kTriangle: return "triangle";
    case platform::ForceWaveform::kSawtoothUp: return "sawtoothup";
    case platform::ForceWaveform::kSawtoothDown: return "sawtoothdown";
  }
  // Reached only by a value outside the enumerators, which is then written as a sine.
  return "sine";
}

platform::ForceEffect Effect(platform::ForceWaveform waveform, int64_t lengthMs, uint32_t periodMs, int32_t magnitude,
                             int32_t direction, uint32_t fadeMs = 0) {
  platform::ForceEffect effect;
  effect.waveform = waveform;
  // Any negative length means endless. ForceEffectText recognises that by a duration below zero,
  // so the constant has to stay negative. A length of 500 becomes 500000 and is written as 500
  // again.
  effect.durationUs = lengthMs < 0 ? platform::kInfiniteForceDuration : lengthMs * 1000;
  // The product is 32-bit and wraps above 4,294,967 ms; the table's longest period, 10000 ms,
  // gives 10,000,000.
  effect.periodUs = periodMs * 1000;
  effect.magnitude = magnitude;
  effect.direction = direction;
  effect.fadeUs = fadeMs * 1000;
  return effect;
}

}  // namespace

std::string ForceEffectText(const platform::ForceEffect& e) {
  std::string text = "# force-feedback effect\n";
  text += "waveform " + std::string(WaveformName(e.waveform)) + "\n";
  text += "length " + (e.durationUs < 0 ? std::string("infinite") : std::to_string(e.durationUs / 1000)) + "\n";
  text += "period " + std::to_string(e.periodUs / 1000) + "\n";
  text += "magnitude " + std::to_string(e.magnitude) + "\n";
  text += "direction " + std::to_string(e.direction) + "\n";
  // Effect never sets the attack values or the fade level, so for the table's effects these are
  // the struct's defaults.
  text += "attack " + std::to_string(e.attackUs / 1000) + " " + std::to_string(e.attackLevel) + "\n";
  text += "fade " + std::to_string(e.fadeUs / 1000) + " " + std::to_string(e.fadeLevel) + "\n";
  return text;
}

bool WriteForceEffectFile(const std::filesystem::path& path, const platform::ForceEffect& effect, std::string& error) {
  std::string text = ForceEffectText(effect);
  return WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

std::vector<NamedForceEffect> StandInStickEffects() {
  using platform::ForceWaveform;
  return {
      {"StickShaker.FRC", Effect(ForceWaveform::kSquare, 500, 60, 5000, 0)},
      {"Impact.FRC", Effect(ForceWaveform::kSawtoothDown, 150, 150, 9000, 0, 100)},
      {"Cannon.FRC", Effect(ForceWaveform::kSquare, 120, 40, 8000, 18000, 60)},
      {"Touchdown.FRC", Effect(ForceWaveform::kSawtoothDown, 200, 200, 7000, 18000, 150)},
      {"SwitchClick.FRC", Effect(ForceWaveform::kSquare, 20, 20, 3000, 0)},
      {"StickForce.FRC", Effect(ForceWaveform::kSquare, -1, 10000, 2000, 18000)},
  };
}

bool WriteStandInStickEffects(const std::filesystem::path& root, std::string& error) {
  // Stops at the first file that fails, with its error in `error`; the files written before it
  // stay on disk.
  for (const NamedForceEffect& named : StandInStickEffects()) {
    if (!WriteForceEffectFile(root / "StickEffects" / named.name, named.effect, error)) return false;
  }
  return true;
}

}  // namespace writers
