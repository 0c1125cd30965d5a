/*
 * Gathers the KELVO_ variables into one const object on the first GetRunSettings call; later
 * changes to the environment do not reach it. Numbers pass through NumberFromEnvironment, which
 * adds the message on standard error to ParseDecimal's silent refusal.
 */
#include "platform/window/run_settings.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// An unset or empty variable gives nullopt without a message. The caller cannot tell that from
// refused text, and picks the default for both.
std::optional<uint64_t> NumberFromEnvironment(const char* name, uint64_t limit) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  std::optional<uint64_t> value = ParseDecimal(text, limit);
  if (!value) std::fprintf(stderr, "%s=%s is not a number from 0 to %llu; ignored\n", name, text,
                           static_cast<unsigned long long>(limit));
  return value;
}

std::string TextFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  // A std::string must not be built from a null pointer, so an unset variable becomes the empty
  // string, which the settings take as off.
  return text ? text : "";
}

RunSettings ReadRunSettings() {
  RunSettings settings;
  settings.fixedStepMs = static_cast<uint32_t>(NumberFromEnvironment("KELVO_FIXED_STEP_MS", 60000).value_or(0));
  // Stays optional, so that no limit is distinct from a limit of 0.
  settings.maxFrames = NumberFromEnvironment("KELVO_MAX_FRAMES", UINT32_MAX);
  settings.inputScriptPath = TextFromEnvironment("KELVO_INPUT_SCRIPT");
  settings.captureFolder = TextFromEnvironment("KELVO_CAPTURE");
  settings.audioCapturePath = TextFromEnvironment("KELVO_AUDIO_CAPTURE");
  settings.forceLogPath = TextFromEnvironment("KELVO_FORCE_LOG");
  settings.minPassMs = static_cast<uint32_t>(NumberFromEnvironment("KELVO_PASS_MS", 1000).value_or(0));
  // Only a value that reads as 1 turns the switch on; unset or refused text leaves it off.
  settings.headlessIdleRest = NumberFromEnvironment("KELVO_IDLE_REST", 1).value_or(0) == 1;
  settings.noJoystick = NumberFromEnvironment("KELVO_NO_JOYSTICK", 1).value_or(0) == 1;
  return settings;
}

}  // namespace

const RunSettings& GetRunSettings() {
  // The language runs this initialisation once, even when several threads make the first call
  // together.
  static const RunSettings settings = ReadRunSettings();
  return settings;
}

std::optional<uint64_t> ParseDecimal(const char* text, uint64_t limit) {
  if (!text || !*text) return std::nullopt;
  uint64_t value = 0;
  for (const char* p = text; *p; ++p) {
    // One foreign character refuses the whole text, so -1 or 12ms is not read in part.
    if (*p < '0' || *p > '9') return std::nullopt;
    uint64_t digit = static_cast<uint64_t>(*p - '0');
    if (value > (limit - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace platform
