#pragma once
// The force-feedback kit: the default force-feedback stick, its effects and
// the effect files it reads. Every effect is periodic (a constant force is a
// square wave of one long period): waveform, duration, period, polar direction
// in hundredths of a degree, magnitude 0..10000, offset and an envelope.
//
// OpenForceFeedbackStick opens SDL's first haptic device that plays periodic
// effects. A run with an input script never uses a real one. Where there is
// none, KELVO_FORCE_LOG=file (or the test hook) gives a recording stand-in
// that writes one text line per call: "<pass> <call> <effect> <parameters>".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ForceWaveform { kSine = 1, kSquare = 2, kTriangle = 3, kSawtoothUp = 7, kSawtoothDown = 8 };

constexpr int64_t kInfiniteForceDuration = -1;
constexpr int32_t kMaxForceMagnitude = 10000;

struct ForceEffect {
  ForceWaveform waveform = ForceWaveform::kSine;
  int64_t durationUs = 1000000;  // kInfiniteForceDuration: until stopped
  uint32_t periodUs = 100000;
  int32_t direction = 0;     // hundredths of a degree
  int32_t magnitude = 10000;  // 0..10000
  int32_t offset = 0;
  uint32_t attackUs = 0, attackLevel = 0;
  uint32_t fadeUs = 0, fadeLevel = 0;
};

class ForceFeedbackDevice {
 public:
  virtual ~ForceFeedbackDevice() = default;
  // A handle of 0 or more, or -1 when the device cannot make it.
  virtual int CreateEffect(const ForceEffect& effect) = 0;
  virtual void Start(int effect, uint32_t iterations) = 0;
  virtual void Stop(int effect) = 0;
  // Parameters as last given, for reading back and changing.
  virtual bool GetEffect(int effect, ForceEffect& parameters) const = 0;
  virtual void SetEffect(int effect, const ForceEffect& parameters) = 0;
  virtual void ReleaseAllEffects() = 0;
};

// The stick, or none with a negative failure code.
std::unique_ptr<ForceFeedbackDevice> OpenForceFeedbackStick(int& failureCode);

// Test hook: while set, OpenForceFeedbackStick gives a recorder that appends
// its lines here.
void RecordForceFeedbackForTests(std::vector<std::string>* lines);

// The stick's built-in effects: the gun's rattle and the rockets' push.
enum class RomForceEffect { kGun, kRocket };
ForceEffect MakeRomForceEffect(RomForceEffect which, int64_t durationMs, int32_t gainPercent, int32_t direction);

// Effect files (.FRC), text lines of "key value": waveform (sine, square,
// triangle, sawtoothup, sawtoothdown), length (ms, or "infinite"), period
// (ms), magnitude (0..10000), direction (0..35999), attack and fade (ms and
// level 0..10000). '#' starts a comment. Waveform, length, period and
// magnitude must be given (a file without one is empty or cut short);
// a missing direction, attack or fade keeps its default. `error` names the
// line or the key at fault, and LoadForceEffectFile the file too.
bool ParseForceEffectFile(std::string_view text, ForceEffect& effect, std::string& error);
bool LoadForceEffectFile(const std::string& gamePath, ForceEffect& effect, std::string& error);

}  // namespace platform
