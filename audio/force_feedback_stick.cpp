/*
 * Opens the force-feedback stick, makes its effects and plays or retunes them by id. Init has to
 * succeed in opening the device before an effect can be made; after that, callers pass the ids
 * held in the public fields. An id of kNoEffect marks an effect that is absent, and the start,
 * stop and retuning methods skip it, as they do when no device is open. Retuning reads the
 * effect's parameters back from the device, changes a few and writes the whole set again, so the
 * rest stay as they were.
 */
#include "audio/force_feedback_stick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_report.h"
#include "core/game.h"

namespace {

constexpr int kEffectFailed = -2;
constexpr int32_t kDiagonal = 4500;

}  // namespace

// A built-in or file effect gets a second try; the stick-force effect, made
// last, decides the result.
int CForceFeedbackStick::Init(CGame* game) {
  // Filled in by the platform when opening fails, and then handed to the caller as the result.
  int failure = 0;
  pDevice = platform::OpenForceFeedbackStick(failure);
  if (!pDevice) return failure;
  // Gives 0 if the first try works, otherwise the result of the second. A failed first try has
  // already been reported by then.
  auto twice = [](auto make) { return make() == 0 ? 0 : make(); };
  const std::string root = game->DataRoot;
  auto file = [&](const char* name) { return root + ".\\StickEffects\\" + name; };
  // The results of this and the following calls are dropped: a missing effect costs only that
  // effect and doesn't stop Init.
  twice([&] { return CreateRomEffect(GunEffect, platform::RomForceEffect::kGun); });
  twice([&] { return CreateRomEffect(RocketEffect, platform::RomForceEffect::kRocket); });
  twice([&] { return CreateVfxEffect(StickShakerEffect, file("StickShaker.FRC").c_str()); });
  twice([&] { return CreateVfxEffect(ImpactEffect, file("Impact.FRC").c_str()); });
  twice([&] { return CreateVfxEffect(CannonEffect, file("Cannon.FRC").c_str()); });
  // The periodic effects get a single try and no report. The shaker's period of 100000
  // microseconds is 10 Hz, the lowest rate SetShaker allows.
  Shaker = CreatePeriodic(platform::ForceWaveform::kSawtoothUp, 1000000, 100000, 2500);
  Rumble = CreatePeriodic(platform::ForceWaveform::kSawtoothDown, 50000, 1000000, 6000);
  Buffet = CreatePeriodic(platform::ForceWaveform::kSine, 50000, 50000, 2500);
  twice([&] { return CreateVfxEffect(TouchdownEffect, file("Touchdown.FRC").c_str()); });
  twice([&] { return CreateVfxEffect(SwitchClickEffect, file("SwitchClick.FRC").c_str()); });
  const int result = twice([&] { return CreateVfxEffect(StickForceEffect, file("StickForce.FRC").c_str()); });
  if (result != 0) ReportError("Failed Initialization of Force Feedback object!");
  return result;
}

// Effects and device go together, also after a failed Init.
void CForceFeedbackStick::Release() {
  if (pDevice) pDevice->ReleaseAllEffects();
  // Effects holds the addresses of the id fields, so this clears them all and a later Start does
  // nothing. A new effect field must be added to that array too, or Release and StopAll will miss
  // it.
  for (int* effect : Effects) *effect = kNoEffect;
  pDevice.reset();
}

int CForceFeedbackStick::Shutdown() {
  Release();
  return 0;
}

int CForceFeedbackStick::CreateRomEffect(int& effect, platform::RomForceEffect which) {
  effect = pDevice->CreateEffect(platform::MakeRomForceEffect(which, 1000, 100, 0));
  if (effect != kNoEffect) return 0;
  ReportError("Error creating ROM Effect");
  return kEffectFailed;
}

int CForceFeedbackStick::CreateVfxEffect(int& effect, const char* path) {
  platform::ForceEffect parameters;
  std::string error;
  // The id is overwritten on failure as well, so it holds either a usable effect or kNoEffect.
  effect = platform::LoadForceEffectFile(path, parameters, error) ? pDevice->CreateEffect(parameters) : kNoEffect;
  if (effect != kNoEffect) return 0;
  // The text is empty when the file was read but the device refused the effect.
  if (error.empty()) {
    ReportError("Error creating a VFX Effect");
  } else {
    ReportError("Error creating a VFX Effect: %s", error.c_str());
  }
  return kEffectFailed;
}

int CForceFeedbackStick::CreatePeriodic(platform::ForceWaveform waveform, int64_t durationUs, uint32_t periodUs,
                                        int32_t magnitude) {
  platform::ForceEffect effect;
  effect.waveform = waveform;
  effect.durationUs = durationUs;
  effect.periodUs = periodUs;
  effect.direction = kDiagonal;
  effect.magnitude = magnitude;
  return pDevice->CreateEffect(effect);
}

void CForceFeedbackStick::StopAll() {
  for (int* effect : Effects) Stop(*effect);
}

void CForceFeedbackStick::Start(int effect) {
  if (pDevice && effect != kNoEffect) pDevice->Start(effect, 1);
}

void CForceFeedbackStick::Stop(int effect) {
  if (pDevice && effect != kNoEffect) pDevice->Stop(effect);
}

void CForceFeedbackStick::SetDirection(int effect, int32_t direction) {
  platform::ForceEffect parameters;
  if (!pDevice || effect == kNoEffect || !pDevice->GetEffect(effect, parameters)) return;
  parameters.direction = direction;
  pDevice->SetEffect(effect, parameters);
}

void CForceFeedbackStick::SetUnlimited(int effect) {
  platform::ForceEffect parameters;
  if (!pDevice || effect == kNoEffect || !pDevice->GetEffect(effect, parameters)) return;
  parameters.durationUs = platform::kInfiniteForceDuration;
  pDevice->SetEffect(effect, parameters);
}

// Turns the value into a frequency of 40 Hz per unit, held to 10..1000 Hz, and then into a period.
// A value of 0.5 gives 20 Hz and 50000 microseconds; 0 is raised to 10 Hz, which also keeps the
// division below from a zero divisor.
void CForceFeedbackStick::SetShaker(float value) {
  platform::ForceEffect parameters;
  if (!pDevice || Shaker == kNoEffect || !pDevice->GetEffect(Shaker, parameters)) return;
  float scaled = value * 40.0f;
  // NaN would pass through the clamp, and converting it to an integer is undefined, so it is
  // caught first.
  int32_t frequency = std::isnan(scaled) ? 10 : int32_t(std::clamp(scaled, 10.0f, 1000.0f));
  const uint32_t period = uint32_t(1000000.0 / frequency + 0.5);
  // An unchanged period isn't written to the device again.
  if (period == parameters.periodUs) return;
  parameters.periodUs = period;
  pDevice->SetEffect(Shaker, parameters);
}

// The value is held to the buffet's range, so the frequency stays within
// 10..20 Hz and the magnitude within the device's full scale.
void CForceFeedbackStick::SetBuffet(float value) {
  platform::ForceEffect parameters;
  if (!pDevice || Buffet == kNoEffect || !pDevice->GetEffect(Buffet, parameters)) return;
  if (std::isnan(value)) value = BuffetSpeedHigh;
  value = std::clamp(value, BuffetSpeedLow, BuffetSpeedHigh);
  // r runs from 0 at the high speed to 1 at the low speed, so the buffet gets slower and stronger
  // as the value rises. At 0.8 it is 20 Hz, a period of 50000 and a magnitude of 2550; at 1.0 it
  // is 10 Hz, a period of 100000 and 10050 before the cap. BuffetSpeedHigh must stay above
  // BuffetSpeedLow, for the clamp as well as for this division.
  const float r = (BuffetSpeedHigh - value) / (BuffetSpeedHigh - BuffetSpeedLow);
  const int32_t frequency = int32_t(BuffetFrequencyBase + BuffetFrequencyBase * r + 0.5f);
  const uint32_t period = uint32_t(1000000.0 / frequency + 0.5);
  const float exact = BuffetMagnitudeHigh - (BuffetMagnitudeHigh - BuffetMagnitudeLow) * r + 0.5f;
  const int32_t magnitude = std::min(int32_t(exact * 100.0f), platform::kMaxForceMagnitude);
  if (period == parameters.periodUs && magnitude == parameters.magnitude) return;
  parameters.periodUs = period;
  parameters.magnitude = magnitude;
  pDevice->SetEffect(Buffet, parameters);
}
