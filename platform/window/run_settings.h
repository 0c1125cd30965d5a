#pragma once
// The test and CI controls read from the environment once at start-up:
// KELVO_FIXED_STEP_MS, KELVO_MAX_FRAMES, KELVO_INPUT_SCRIPT, KELVO_CAPTURE,
// KELVO_AUDIO_CAPTURE, KELVO_FORCE_LOG, KELVO_PASS_MS, KELVO_IDLE_REST and
// KELVO_NO_JOYSTICK (KELVO_HEADLESS is platform/window/headless.h). A
// malformed number is reported on standard error and ignored.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct RunSettings {
  uint32_t fixedStepMs = 0;              // 0: the real clock
  std::optional<uint64_t> maxFrames;     // quit in order after this many passes
  std::string inputScriptPath;           // empty: no script
  std::string captureFolder;             // empty: no capture
  std::string audioCapturePath;          // empty: the mix is not written
  std::string forceLogPath;              // empty: no stand-in force-feedback stick
  uint32_t minPassMs = 0;                // each main-loop pass lasts at least this long; 0: no wait
  bool headlessIdleRest = false;         // headless idle passes rest as a window's do
  bool noJoystick = false;               // the run has no joystick, neither a real one nor a script's
};

const RunSettings& GetRunSettings();

// A decimal number without sign or other characters, within 0..limit.
std::optional<uint64_t> ParseDecimal(const char* text, uint64_t limit);

}  // namespace platform
