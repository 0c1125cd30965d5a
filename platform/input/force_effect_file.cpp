/*
 * Turns a short text file, one key with its values per line, into a ForceEffect, and also builds
 * two ready-made effects without a file. Loading reads a bounded amount into memory and hands the
 * text to the parser, which strips comments, passes each remaining line to Field and records the
 * keys it saw. Times are written in milliseconds and stored in microseconds. Nothing is kept
 * between calls, and failures come back as false with a message that names the line or the missing
 * key.
 */
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "platform/file_paths.h"
#include "platform/input/force_feedback.h"
#include "platform/window/run_settings.h"

namespace platform {
namespace {

// In microseconds this limit is 3600000000, which still fits an unsigned 32-bit field (up to
// 4294967295); a higher limit could make the period, attack and fade casts wrap.
constexpr uint64_t kLongestMs = 3600000;  // an hour
constexpr size_t kLargestFile = 4096;
// What makes an effect: a file without one of these is empty or cut short,
// not an effect of defaults.
constexpr const char* kRequiredKeys[] = {"waveform", "length", "period", "magnitude"};

struct Waveform {
  const char* name;
  ForceWaveform waveform;
};
constexpr Waveform kWaveforms[] = {{"sine", ForceWaveform::kSine},
                                   {"square", ForceWaveform::kSquare},
                                   {"triangle", ForceWaveform::kTriangle},
                                   {"sawtoothup", ForceWaveform::kSawtoothUp},
                                   {"sawtoothdown", ForceWaveform::kSawtoothDown}};

// Takes the next word as a decimal up to limit; value is left alone when the word is missing or
// refused.
bool Number(std::istringstream& fields, uint64_t limit, uint64_t& value) {
  std::string text;
  if (!(fields >> text)) return false;
  std::optional<uint64_t> parsed = ParseDecimal(text.c_str(), limit);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

bool Field(const std::string& key, std::istringstream& fields, ForceEffect& effect) {
  uint64_t a = 0, b = 0;
  if (key == "waveform") {
    std::string name;
    fields >> name;
    for (const Waveform& w : kWaveforms) {
      if (name == w.name) {
        effect.waveform = w.waveform;
        return true;
      }
    }
    return false;
  }
  // The word is tried as "infinite" first. Otherwise the stream, perhaps already at its end, is
  // cleared and moved back so Number reads the same word: "length 500" gives 500000.
  if (key == "length") {
    std::string text;
    std::streampos start = fields.tellg();
    if (fields >> text && text == "infinite") {
      effect.durationUs = kInfiniteForceDuration;
      return true;
    }
    fields.clear();
    fields.seekg(start);
    if (!Number(fields, kLongestMs, a)) return false;
    effect.durationUs = int64_t(a) * 1000;
    return true;
  }
  if (key == "period") {
    if (!Number(fields, kLongestMs, a) || a == 0) return false;
    effect.periodUs = uint32_t(a * 1000);
    return true;
  }
  if (key == "magnitude" && Number(fields, kMaxForceMagnitude, a)) return effect.magnitude = int32_t(a), true;
  // ToSdl passes this on as a polar direction, which SDL counts in hundredths of a degree, so
  // 35999 is the last step before a full circle.
  if (key == "direction" && Number(fields, 35999, a)) return effect.direction = int32_t(a), true;
  // Both numbers are needed, a time and then a level: "attack 200 0" sets attackUs to 200000 and
  // attackLevel to 0.
  if ((key == "attack" || key == "fade") && Number(fields, kLongestMs, a) && Number(fields, kMaxForceMagnitude, b)) {
    (key == "attack" ? effect.attackUs : effect.fadeUs) = uint32_t(a * 1000);
    (key == "attack" ? effect.attackLevel : effect.fadeLevel) = uint32_t(b);
    return true;
  }
  return false;
}

}  // namespace

// Starts from a default effect, so keys not given keep their defaults. A repeated key is accepted
// and the last one wins; after a failure effect may hold the lines read before it.
bool ParseForceEffectFile(std::string_view text, ForceEffect& effect, std::string& error) {
  effect = ForceEffect{};
  std::istringstream lines{std::string(text)};
  std::string line;
  std::set<std::string> given;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string key, rest;
    if (!(fields >> key)) continue;
    // A word left over after the values spoils the line, so "period 20 30" is refused.
    if (!Field(key, fields, effect) || fields >> rest) {
      error = "line " + std::to_string(number) + ": bad \"" + key + "\"";
      return false;
    }
    given.insert(key);
  }
  for (const char* key : kRequiredKeys) {
    if (!given.contains(key)) {
      error = std::string("no \"") + key + "\" (the file is empty or cut short)";
      return false;
    }
  }
  return true;
}

bool LoadForceEffectFile(const std::string& gamePath, ForceEffect& effect, std::string& error) {
  FILE* file = OpenFile(gamePath, "rb");
  if (!file) {
    error = gamePath + ": not found";
    return false;
  }
  // The one extra byte tells a file of exactly 4096 bytes, which is accepted, from a longer one.
  std::string text(kLargestFile + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  if (text.size() > kLargestFile) {
    error = gamePath + ": larger than 4096 bytes";
    return false;
  }
  if (ParseForceEffectFile(text, effect, error)) return true;
  error = gamePath + ": " + error;
  return false;
}

ForceEffect MakeRomForceEffect(RomForceEffect which, int64_t durationMs, int32_t gainPercent, int32_t direction) {
  ForceEffect effect;
  effect.waveform = which == RomForceEffect::kGun ? ForceWaveform::kSquare : ForceWaveform::kSawtoothDown;
  effect.periodUs = which == RomForceEffect::kGun ? 60000 : 250000;
  effect.durationUs = durationMs * 1000;
  // Multiplying before dividing by 100 keeps small gains from being cut to zero.
  effect.magnitude = kMaxForceMagnitude * std::clamp(gainPercent, 0, 100) / 100;
  effect.direction = direction;
  return effect;
}

}  // namespace platform
