#pragma once
// The force-feedback stick: the platform's stick and the eleven effects the
// flight plays on it (two built-in ones, six from effect files in
// StickEffects, three periodic ones whose parameters follow the stall shaker
// and the speed buffet). An effect that could not be made is absent and
// skipped.

#include <cstdint>
#include <memory>

#include "platform/input/force_feedback.h"

class CGame;

class CForceFeedbackStick {
 public:
  static constexpr int kNoEffect = -1;

  // 0 when the stick opened and the stick-force effect was made, else the
  // failure code.
  int Init(CGame* game);
  // Lets go of every effect and of the stick.
  void Release();
  int Shutdown();
  int CreateRomEffect(int& effect, platform::RomForceEffect which);
  int CreateVfxEffect(int& effect, const char* path);
  void StopAll();
  void SetShaker(float value);
  void SetBuffet(float value);

  void Start(int effect);
  void Stop(int effect);
  void SetDirection(int effect, int32_t direction);
  void SetUnlimited(int effect);

  std::unique_ptr<platform::ForceFeedbackDevice> pDevice;
  int GunEffect = kNoEffect;
  int RocketEffect = kNoEffect;
  int StickShakerEffect = kNoEffect;
  int ImpactEffect = kNoEffect;
  int CannonEffect = kNoEffect;
  int Shaker = kNoEffect;
  int Rumble = kNoEffect;
  int Buffet = kNoEffect;
  int TouchdownEffect = kNoEffect;
  int SwitchClickEffect = kNoEffect;
  int StickForceEffect = kNoEffect;
  float BuffetSpeedLow = 0.8f;
  float BuffetSpeedHigh = 1.0f;
  float BuffetFrequencyTop = 20.0f;
  float BuffetFrequencyBase = 10.0f;
  float BuffetMagnitudeLow = 25.0f;
  float BuffetMagnitudeHigh = 100.0f;

 private:
  int CreatePeriodic(platform::ForceWaveform waveform, int64_t durationUs, uint32_t periodUs, int32_t magnitude);
  int* Effects[11] = {&GunEffect,  &RocketEffect, &StickShakerEffect, &ImpactEffect,    &CannonEffect,     &Shaker,
                      &Rumble,     &Buffet,       &TouchdownEffect,   &SwitchClickEffect, &StickForceEffect};
};
