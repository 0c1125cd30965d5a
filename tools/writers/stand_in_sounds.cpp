/*
 * Synthesises a set of short effect and engine sounds from sines, decays and seeded noise, and
 * writes them as files. A generator sets up its own noise and pitch, passes a per-frame formula to
 * Render, and wraps the samples with a format and form type through Mono16, Mono8 or Stereo16. The
 * StandIn functions pair the results with file names, and the Write functions put them under
 * root/Sounds. Generators share no state, so their order does not affect the samples.
 */
#include "tools/writers/stand_in_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "tools/writers/quick_round.h"

namespace writers {
namespace {

constexpr uint32_t kRate = 22050;
constexpr uint32_t kLowRate = 11025;
constexpr uint32_t kEngineLoopFrames = 5512;  // a quarter second

// A repeatable noise source in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. A given seed repeats
    // the same sequence, so changing a seed or adding a call to Next changes the samples that
    // follow.
    state_ = state_ * 1664525u + 1013904223u;
    // The low 8 bits are dropped; the remaining 24, divided by 2^23, give 0 up to just under 2,
    // hence a result from -1 to just under 1.
    return double(state_ >> 8) / double(1u << 23) - 1.0;
  }

 private:
  uint32_t state_;
};

// Noise through a one-pole low-pass filter; `smoothing` 0..1, higher is darker.
class Rumble {
 public:
  Rumble(uint32_t seed, double smoothing) : noise_(seed), smoothing_(smoothing) {}
  double Next() {
    // With smoothing 0.9 the level moves a tenth of the way to each new noise value.
    level_ += (1.0 - smoothing_) * (noise_.Next() - level_);
    // Smoothing shrinks the swing, so the gain makes up for it: 3.7 at 0.9. A result can pass 1,
    // which Render clamps.
    return level_ * (1.0 + 3.0 * smoothing_);
  }

 private:
  Noise noise_;
  double smoothing_;
  double level_ = 0.0;
};

using Signal = std::function<double(uint32_t frame, double seconds)>;

// Calls the signal once per frame in ascending order. Signals that carry noise or phase from call
// to call depend on this, and may capture locals by reference because all calls finish before the
// return.
std::vector<int16_t> Render(uint32_t frames, uint32_t rate, const Signal& signal) {
  std::vector<int16_t> values(frames);
  for (uint32_t i = 0; i < frames; ++i) {
    // Clamping before scaling keeps loud mixes within 32000 either way, which fits int16_t.
    values[i] = int16_t(QuickRound(std::clamp(signal(i, double(i) / rate), -1.0, 1.0) * 32000.0));
  }
  return values;
}

SoundFile Mono16(uint32_t rate, const std::vector<int16_t>& values, const char* formType = "ZORV") {
  return {platform::MakePcmFormat(1, rate, 16), Samples16(values), formType};
}

SoundFile Mono8(uint32_t rate, const std::vector<int16_t>& values) {
  return {platform::MakePcmFormat(1, rate, 8), Samples8(values), "ZORV"};
}

// The right channel must be at least as long as the left, whose length drives the loop.
SoundFile Stereo16(uint32_t rate, const std::vector<int16_t>& left, const std::vector<int16_t>& right) {
  std::vector<int16_t> interleaved;
  for (size_t i = 0; i < left.size(); ++i) {
    interleaved.push_back(left[i]);
    interleaved.push_back(right[i]);
  }
  return {platform::MakePcmFormat(2, rate, 16), Samples16(interleaved), "WAVE"};
}

// The frequency nearest `hz` that fits a whole number of cycles in the loop.
double LoopFrequency(double hz, uint32_t frames, uint32_t rate) {
  // For 25 Hz in 5512 frames at 22050, 6.25 cycles round to 6, giving about 24.0 Hz. The lower
  // limit of one cycle keeps a very low pitch from becoming 0 Hz.
  return std::max(1.0, std::round(hz * frames / rate)) * rate / frames;
}

double Harmonics(double hz, double seconds, int count) {
  double sum = 0.0;
  // Overtones are whole multiples of hz, so they also complete whole cycles wherever the base tone
  // does.
  for (int h = 1; h <= count; ++h) sum += std::sin(2.0 * std::numbers::pi * hz * h * seconds) / h;
  return sum;
}

double Decay(double seconds, double timeConstant) { return std::exp(-seconds / timeConstant); }

SoundFile GunLoop() {
  Noise noise(1);
  const uint32_t shotFrames = kRate / 10;
  return Mono16(kRate, Render(shotFrames * 6, kRate, [&](uint32_t i, double) {
                  // Time restarts every tenth of a second, giving six shots. The noise runs on, so
                  // their crackle differs.
                  double t = double(i % shotFrames) / kRate;
                  return Decay(t, 0.015) * (0.7 * noise.Next() + 0.5 * std::sin(2.0 * std::numbers::pi * 90.0 * t));
                }));
}

SoundFile Cannon() {
  Noise noise(2);
  return Mono16(kLowRate, Render(kLowRate / 2, kLowRate, [&](uint32_t, double t) {
                  return Decay(t, 0.08) * (0.6 * noise.Next() + 0.6 * std::sin(2.0 * std::numbers::pi * 50.0 * t));
                }));
}

SoundFile Click(double gapSeconds) {
  return Mono8(kRate, Render(uint32_t(kRate * (gapSeconds + 0.03)), kRate, [&](uint32_t, double t) {
                 double click = Decay(t, 0.004) * std::sin(2.0 * std::numbers::pi * 2000.0 * t);
                 // With a gap of 0 this test leaves a single click; otherwise a second, slightly
                 // lower one starts at the gap.
                 if (gapSeconds > 0 && t >= gapSeconds)
                   click += Decay(t - gapSeconds, 0.004) * std::sin(2.0 * std::numbers::pi * 1800.0 * t);
                 return 0.8 * click;
               }));
}

SoundFile TriggerClick() {
  return Mono8(kLowRate, Render(kLowRate / 50, kLowRate, [](uint32_t, double t) {
                 return 0.8 * Decay(t, 0.003) * std::sin(2.0 * std::numbers::pi * 1200.0 * t);
               }));
}

SoundFile LoopOf(uint32_t frames, uint32_t rate, double hz, int harmonics, double noiseShare, uint32_t seed) {
  Rumble rumble(seed, 0.9);
  const double loopHz = LoopFrequency(hz, frames, rate);
  return Mono16(rate, Render(frames, rate, [&](uint32_t, double t) {
                  return 0.5 * Harmonics(loopHz, t, harmonics) * (1.0 - noiseShare) + noiseShare * rumble.Next();
                }));
}

SoundFile Hit(int k) {
  Noise noise(10 + k);
  const double ring = 400.0 + 150.0 * k;
  return Mono16(kRate,
                Render(uint32_t(kRate * (0.2 + 0.03 * k)), kRate,
                       [&](uint32_t, double t) {
                         return Decay(t, 0.05) *
                                (0.6 * noise.Next() + 0.5 * std::sin(2.0 * std::numbers::pi * ring * t));
                       }),
                "WAVE");
}

SoundFile Wind() {
  // Separate seeds keep the two channels from being identical.
  Rumble left(20, 0.97), right(21, 0.97);
  return Stereo16(kRate, Render(kRate, kRate, [&](uint32_t, double) { return 0.6 * left.Next(); }),
                  Render(kRate, kRate, [&](uint32_t, double) { return 0.6 * right.Next(); }));
}

SoundFile Rumbling(uint32_t rate, double smoothing, uint32_t seed) {
  Rumble rumble(seed, smoothing);
  // Passing the rate as the frame count makes one second at either rate.
  return Mono16(rate, Render(rate, rate, [&](uint32_t, double) { return 0.7 * rumble.Next(); }));
}

SoundFile TyreChirp() {
  Noise noise(30);
  return Mono16(kRate, Render(kRate / 4, kRate, [&](uint32_t, double t) {
                  return Decay(t, 0.06) * (0.6 * std::sin(2.0 * std::numbers::pi * 1500.0 * t) + 0.2 * noise.Next());
                }));
}

SoundFile GearMotor() {
  Noise noise(31);
  return Mono16(kRate, Render(kRate, kRate, [&](uint32_t, double t) {
                  return 0.4 * Harmonics(120.0, t, 3) + 0.1 * noise.Next();
                }));
}

// A tone gliding from one pitch to another with its phase kept continuous.
SoundFile Glide(double fromHz, double toHz, double seconds) {
  double phase = 0.0;
  return Mono16(kRate, Render(uint32_t(kRate * seconds), kRate, [&](uint32_t, double t) {
                  double hz = fromHz + (toHz - fromHz) * t / seconds;
                  // Phase is summed step by step because sin(2 pi hz t) with a changing hz would
                  // overshoot: a glide from 10 to 40 Hz would end sounding at 70.
                  phase += 2.0 * std::numbers::pi * hz / kRate;
                  // Full level until the last quarter second, then a straight ramp towards
                  // silence.
                  double fade = std::min(1.0, (seconds - t) * 4.0);
                  return 0.5 * fade * (std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.3 * std::sin(3.0 * phase));
                }));
}

std::string EngineFileName(char prefix, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%c%03d.esc", prefix, number);
  return name;
}

}  // namespace

std::vector<NamedSound> StandInEffectSounds() {
  std::vector<NamedSound> sounds = {
      {"Macgun1.esc", GunLoop()},
      {"Cannon.esc", Cannon()},
      {"singclck.esc", Click(0.0)},
      {"duelclck.esc", Click(0.06)},
      {"lowrgard.esc", GearMotor()},
      {"tirechrp.esc", TyreChirp()},
      {"jet.esc", LoopOf(kRate / 2, kRate, 800.0, 2, 0.4, 40)},
      {"Trigger.esc", TriggerClick()},
      {"Insideq.esc", LoopOf(kRate / 2, kRate, 60.0, 3, 0.2, 41)},
      {"WindF.esc", Wind()},
      {"PropExt.esc", LoopOf(kRate / 2, kRate, 40.0, 6, 0.2, 42)},
  };
  for (int k = 1; k <= 6; ++k) sounds.push_back({"Hitonme" + std::to_string(k) + ".esc", Hit(k)});
  sounds.push_back({"DrtDitch.esc", Rumbling(kLowRate, 0.98, 50)});
  sounds.push_back({"WtrDitch.esc", Rumbling(kRate, 0.7, 51)});
  return sounds;
}

std::vector<NamedSound> StandInEngineSounds() {
  std::vector<NamedSound> sounds;
  for (int k = 0; k <= 53; ++k) {
    // Nominal pitch runs from 25 Hz at E000 to 157.5 Hz at E053, before LoopOf fits it to the
    // loop.
    sounds.push_back({EngineFileName('E', k), LoopOf(kEngineLoopFrames, kRate, 25.0 + 2.5 * k, 4, 0.15, 100 + k)});
  }
  for (int k = 7; k <= 33; ++k) {
    sounds.push_back({EngineFileName('J', k), LoopOf(kEngineLoopFrames, kRate, 300.0 + 40.0 * (k - 7), 2, 0.35, 200 + k)});
  }
  sounds.push_back({"Start.esc", Glide(10.0, 40.0, 1.5)});
  sounds.push_back({"Stop.esc", Glide(40.0, 10.0, 1.0)});
  sounds.push_back({"JStop.esc", Glide(900.0, 200.0, 1.0)});
  return sounds;
}

// Stops at the first failure, leaving files already written in place.
bool WriteSounds(const std::filesystem::path& root, const std::vector<NamedSound>& sounds, std::string& error) {
  for (const NamedSound& named : sounds) {
    if (!WriteSoundFile(root / "Sounds" / named.name, named.sound, error)) return false;
  }
  return true;
}

bool WriteSoundSources(const std::filesystem::path& root, const std::vector<SoundSource>& sources, std::string& error) {
  for (const SoundSource& source : sources) {
    // The made sound is a temporary that is gone before the next source runs. An empty make would
    // throw std::bad_function_call.
    if (!WriteSoundFile(root / "Sounds" / source.name, source.make(), error)) return false;
  }
  return true;
}

bool WriteStandInSounds(const std::filesystem::path& root, std::string& error) {
  // If the effects fail, the engine sounds are not even synthesised.
  return WriteSounds(root, StandInEffectSounds(), error) && WriteSounds(root, StandInEngineSounds(), error);
}

}  // namespace writers
