#include "platform/input/force_feedback.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/input/event_source.h"
#include "platform/window/headless.h"
#include "platform/window/run_settings.h"

namespace platform {
namespace {

// Borrowed from the caller, null when no test records. An open stick holds its own copy of the
// pointer, so the vector must outlive that stick.
std::vector<std::string>* recordedLines = nullptr;

// Keeps every effect's parameters by handle, for both kinds of device.
class EffectTable {
 public:
  // Handles count up from 0 in order of creation.
  int Add(const ForceEffect& effect) {
    effects_[next_] = effect;
    return next_++;
  }
  // The pointer stays good while other effects are added, since map nodes do not move, but not
  // past Clear.
  ForceEffect* Find(int handle) {
    auto found = effects_.find(handle);
    return found == effects_.end() ? nullptr : &found->second;
  }
  const ForceEffect* Find(int handle) const {
    auto found = effects_.find(handle);
    return found == effects_.end() ? nullptr : &found->second;
  }
  // next_ is left as it is, so a handle from before the clear finds nothing instead of naming a
  // newer effect.
  void Clear() { effects_.clear(); }

 private:
  std::map<int, ForceEffect> effects_;
  int next_ = 0;
};

std::string Describe(const ForceEffect& e) {
  char text[200];
  std::snprintf(text, sizeof text, "waveform=%d duration=%lld period=%u direction=%d magnitude=%d offset=%d attack=%u/%u fade=%u/%u",
                int(e.waveform), static_cast<long long>(e.durationUs), e.periodUs, e.direction, e.magnitude, e.offset,
                e.attackUs, e.attackLevel, e.fadeUs, e.fadeLevel);
  return text;
}

// The stand-in stick: every call becomes a line with the main-loop pass.
class RecordingStick : public ForceFeedbackDevice {
 public:
  // Takes over file and closes it at the end, but only borrows lines; either may be null.
  RecordingStick(std::vector<std::string>* lines, FILE* file) : lines_(lines), file_(file) {}
  ~RecordingStick() override {
    if (file_) std::fclose(file_);
  }

  int CreateEffect(const ForceEffect& effect) override {
    int handle = effects_.Add(effect);
    Line("create " + std::to_string(handle) + " " + Describe(effect));
    return handle;
  }
  // A handle the table does not know leaves no line, so the record holds just the starts of
  // existing effects.
  void Start(int effect, uint32_t iterations) override {
    if (effects_.Find(effect)) Line("start " + std::to_string(effect) + " x" + std::to_string(iterations));
  }
  void Stop(int effect) override {
    if (effects_.Find(effect)) Line("stop " + std::to_string(effect));
  }
  bool GetEffect(int effect, ForceEffect& parameters) const override {
    const ForceEffect* found = effects_.Find(effect);
    if (found) parameters = *found;
    return found != nullptr;
  }
  void SetEffect(int effect, const ForceEffect& parameters) override {
    ForceEffect* found = effects_.Find(effect);
    if (!found) return;
    *found = parameters;
    Line("set " + std::to_string(effect) + " " + Describe(parameters));
  }
  void ReleaseAllEffects() override {
    effects_.Clear();
    Line("release all");
  }

 private:
  // A call reads like "12 start 0 x1", with the pass first. Flushing after each line lets the file
  // be followed during the run and keeps the lines if the program ends abruptly.
  void Line(const std::string& call) {
    std::string line = std::to_string(CurrentPass()) + " " + call;
    if (lines_) lines_->push_back(line);
    if (file_) std::fprintf(file_, "%s\n", line.c_str()), std::fflush(file_);
  }
  std::vector<std::string>* lines_;
  FILE* file_;
  EffectTable effects_;
};

Uint16 SdlWaveform(ForceWaveform waveform) {
  switch (waveform) {
    case ForceWaveform::kSine: return SDL_HAPTIC_SINE;
    case ForceWaveform::kTriangle: return SDL_HAPTIC_TRIANGLE;
    case ForceWaveform::kSawtoothUp: return SDL_HAPTIC_SAWTOOTHUP;
    case ForceWaveform::kSawtoothDown: return SDL_HAPTIC_SAWTOOTHDOWN;
    case ForceWaveform::kSquare: break;
  }
  return SDL_HAPTIC_SINE;  // SDL has no square wave; a sine is nearest
}

// Converts microseconds to milliseconds and scales levels from kMaxForceMagnitude to SDL's 32767.
// SDL_HapticEffect is a union, so writing through p fills the effect that is returned.
SDL_HapticEffect ToSdl(const ForceEffect& e) {
  SDL_HapticEffect effect{};
  SDL_HapticPeriodic& p = effect.periodic;
  p.type = SdlWaveform(e.waveform);
  p.direction.type = SDL_HAPTIC_POLAR;
  p.direction.dir[0] = e.direction;
  // The infinite marker is tested before the division, which would turn it into an ordinary
  // length.
  p.length = e.durationUs == kInfiniteForceDuration ? SDL_HAPTIC_INFINITY : Uint32(e.durationUs / 1000);
  // SDL holds this in 16 bits, so longer periods stop at 65535 ms instead of wrapping: 60000 us
  // gives 60, an hour gives 65535.
  p.period = Uint16(std::min<uint32_t>(e.periodUs / 1000, 65535));
  p.magnitude = Sint16(int32_t(e.magnitude) * 32767 / kMaxForceMagnitude);
  // An offset may be negative, hence the clamp on both sides.
  p.offset = Sint16(std::clamp(e.offset, -kMaxForceMagnitude, kMaxForceMagnitude) * 32767 / kMaxForceMagnitude);
  p.attack_length = Uint16(std::min<uint32_t>(e.attackUs / 1000, 65535));
  p.attack_level = Uint16(std::min<uint32_t>(e.attackLevel, kMaxForceMagnitude) * 32767 / kMaxForceMagnitude);
  p.fade_length = Uint16(std::min<uint32_t>(e.fadeUs / 1000, 65535));
  p.fade_level = Uint16(std::min<uint32_t>(e.fadeLevel, kMaxForceMagnitude) * 32767 / kMaxForceMagnitude);
  return effect;
}

// Owns the open device and the haptic subsystem start made in OpenSdlStick; the destructor closes
// the device first, as it needs the subsystem.
class SdlStick : public ForceFeedbackDevice {
 public:
  explicit SdlStick(SDL_Haptic* haptic) : haptic_(haptic) {}
  ~SdlStick() override {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  // SDL's id stays apart from the handle the caller sees. The effect is stored after SDL has
  // accepted it, so effects_ and ids_ hold the same handles; a refusal gives -1.
  int CreateEffect(const ForceEffect& effect) override {
    SDL_HapticEffect sdl = ToSdl(effect);
    int id = SDL_HapticNewEffect(haptic_, &sdl);
    if (id < 0) return -1;
    int handle = effects_.Add(effect);
    ids_[handle] = id;
    return handle;
  }
  void Start(int effect, uint32_t iterations) override {
    // The count check ignores unknown handles and keeps operator[] from inserting an entry with id
    // 0.
    if (ids_.count(effect)) SDL_HapticRunEffect(haptic_, ids_[effect], iterations);
  }
  void Stop(int effect) override {
    if (ids_.count(effect)) SDL_HapticStopEffect(haptic_, ids_[effect]);
  }
  bool GetEffect(int effect, ForceEffect& parameters) const override {
    const ForceEffect* found = effects_.Find(effect);
    // Gives back what was set, not what SDL plays: a square wave still reads as square although a
    // sine runs on the device.
    if (found) parameters = *found;
    return found != nullptr;
  }
  void SetEffect(int effect, const ForceEffect& parameters) override {
    ForceEffect* found = effects_.Find(effect);
    if (!found) return;
    *found = parameters;
    SDL_HapticEffect sdl = ToSdl(parameters);
    // Finding the effect above proves that ids_ has the handle too, since both tables are filled
    // and emptied together.
    SDL_HapticUpdateEffect(haptic_, ids_[effect], &sdl);
  }
  void ReleaseAllEffects() override {
    // The effects are destroyed on the device while their ids are still known.
    for (const auto& [handle, id] : ids_) SDL_HapticDestroyEffect(haptic_, id);
    ids_.clear();
    effects_.Clear();
  }

 private:
  SDL_Haptic* haptic_;
  EffectTable effects_;
  std::map<int, int> ids_;
};

constexpr int kNoStick = -1;

// Opens the first device that can play a sine, the shape square waves also fall back on. On
// success the stick takes over the subsystem start; when no device fits, it is undone here.
std::unique_ptr<ForceFeedbackDevice> OpenSdlStick() {
  if (IsHeadless() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic && (SDL_HapticQuery(haptic) & SDL_HAPTIC_SINE)) {
      // Zero turns off the device's own centring force, which would otherwise add to the effects.
      SDL_HapticSetAutocenter(haptic, 0);
      return std::make_unique<SdlStick>(haptic);
    }
    if (haptic) SDL_HapticClose(haptic);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

}  // namespace

// A test's list comes first, then a real stick, then the log file. With an input script the real
// stick is passed over, so such a run gets the log or nothing. failureCode is 0 with a stick and
// kNoStick with null.
std::unique_ptr<ForceFeedbackDevice> OpenForceFeedbackStick(int& failureCode) {
  failureCode = 0;
  if (recordedLines) return std::make_unique<RecordingStick>(recordedLines, nullptr);
  const RunSettings& settings = GetRunSettings();
  if (settings.inputScriptPath.empty()) {
    if (std::unique_ptr<ForceFeedbackDevice> stick = OpenSdlStick()) return stick;
  }
  if (!settings.forceLogPath.empty()) {
    if (FILE* file = std::fopen(settings.forceLogPath.c_str(), "w")) return std::make_unique<RecordingStick>(nullptr, file);
    std::fprintf(stderr, "KELVO_FORCE_LOG: cannot create %s\n", settings.forceLogPath.c_str());
  }
  failureCode = kNoStick;
  return nullptr;
}

// Null ends recording for sticks opened later; those already open keep writing to their list.
void RecordForceFeedbackForTests(std::vector<std::string>* lines) { recordedLines = lines; }

}  // namespace platform
