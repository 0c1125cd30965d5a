// The engine sound of the human plane: a set of looping samples chosen by
// engine level (54 propeller samples or 27 jet samples), an exterior loop for
// the outside view and the wind loop, levelled by canopy, airflow and the
// pilot's ejection.

#include <algorithm>
#include <cstdio>

#include "audio/effect_slots.h"
#include "audio/sound_obj.h"
#include "audio/sound_values.h"
#include "core/error_report.h"
#include "core/sound_ids.h"

namespace {

constexpr int32_t kLastPropSample = 53;
constexpr int32_t kLastJetSample = 26;
constexpr int32_t kLastChosenJetSample = 25;  // the jet set's slot 26 is loaded, never chosen
constexpr int32_t kFirstJetFileNumber = 7;
constexpr int32_t kRandomStart = 1;

}  // namespace

int32_t CSoundObj::EngineSampleVolume() const {
  if (bJetSet) return EffectsVolume - (bCanopyOpen ? 1000 : 1700);
  return EffectsVolume - (bCanopyOpen ? 300 : 1000);
}

int32_t CSoundObj::ExteriorSlot() const {
  return bJetSet ? SlotNumber(kJetExteriorSlot) : SlotNumber(kPropExteriorSlot);
}

void CSoundObj::OnWind() {
  const int32_t V = EffectsVolume;
  const bool playing = IsPlaying(SlotNumber(kWindSlot));
  if (bEngineStopped) {
    if (!playing) PlaySFX(SlotNumber(kWindSlot), 0, 0, WindLevel + V);
    Atten(SlotNumber(kWindSlot), V - (bCanopyOpen ? 700 : 1400));
  } else if (bPilotOut) {
    if (!playing) PlaySFX(SlotNumber(kWindSlot), 0, 0, V - 900);
    else Atten(SlotNumber(kWindSlot), V - 900);
  } else {
    if (bCanopyOpen || playing) PlaySFX(SlotNumber(kWindSlot), 0, 0, WindLevel + V);
    if (CurrentEngineSample != kNoEngineSample) Atten(CurrentEngineSample, EngineSampleVolume());
  }
}

void CSoundObj::OnEngineLevel(float value2) {
  if (!bEngineSetLoaded || bPilotOut || bEngineStopped) return;
  const int32_t last = bJetSet ? kLastChosenJetSample : kLastPropSample;
  const int32_t sample = std::clamp(TruncateClamped(value2 * float(last)), 0, last);
  if (sample == CurrentEngineSample) return;
  if (bCockpitEngine) PlaySFX(sample, 0, kRandomStart, EngineSampleVolume());
  if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
  CurrentEngineSample = sample;
}

// Every slot that fails to load is reported; loading goes on.
void CSoundObj::OnEngineSet(bool jet) {
  if (bEngineSetLoaded) return;
  const int32_t lastSample = jet ? kLastJetSample : kLastPropSample;
  for (int32_t slot = 0; slot <= lastSample; ++slot) {
    std::snprintf(Slots[slot].FileName, SoundSlot::kFileNameSize, jet ? "Sounds\\J%03d.esc" : "Sounds\\E%03d.esc",
                  jet ? kFirstJetFileNumber + slot : slot);
  }
  std::snprintf(Slots[kEngineStartSlot].FileName, SoundSlot::kFileNameSize, "Sounds\\Start.esc");
  std::snprintf(Slots[kEngineStopSlot].FileName, SoundSlot::kFileNameSize, jet ? "Sounds\\JStop.esc" : "Sounds\\Stop.esc");
  auto load = [&](int32_t slot) {
    if (LoadSFX(slot)) return;
    bFailed = 1;
    if (jet) ReportError("928: Unable to LOAD Jet Sound #%d", slot);
    else ReportError("927: Unable to LOAD Prop Sound #%d", slot);
  };
  for (int32_t slot = 0; slot <= lastSample; ++slot) load(slot);
  load(kEngineStartSlot);
  load(kEngineStopSlot);
  bJetSet = jet ? 1 : 0;
  bEngineSetLoaded = 1;
}

void CSoundObj::OnOutsideView() {
  if (!bPilotOut && bCockpitEngine && !bEngineStopped) {
    PlaySFX(ExteriorSlot(), 0, 0, ExteriorLevel + EffectsVolume);
    if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
  }
  bCockpitEngine = 0;
}

// The engine sample comes back at the jet set's levels, for both sets.
void CSoundObj::OnCockpitView() {
  if (!bPilotOut && !bCockpitEngine && !bEngineStopped) {
    if (CurrentEngineSample != kNoEngineSample) {
      PlaySFX(CurrentEngineSample, 0, kRandomStart, EffectsVolume - (bCanopyOpen ? 1000 : 1700));
    }
    StopSFX(ExteriorSlot());
  }
  bCockpitEngine = 1;
}

void CSoundObj::OnAirflow(float value2) {
  if (bPilotOut || bEngineStopped) return;
  WindLevel = ExteriorLevel = TruncateClamped(value2 * -2000.0f, -20000.0f, 20000.0f);
  Atten(SlotNumber(kWindSlot), EffectsVolume + WindLevel);
  Atten(ExteriorSlot(), EffectsVolume + WindLevel);
}

// The stop sample plays only while a set is loaded.
void CSoundObj::OnEngineStopped() {
  StopSFX(SlotNumber(kPropExteriorSlot));
  if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
  StopSFX(SlotNumber(kJetExteriorSlot));
  bEngineStopped = 1;
  Post(SOUND_CUE_MESSAGE_CLASS, kResetSound);
  if (bEngineSetLoaded) PlaySFX(kEngineStopSlot, 0, 0, EffectsVolume);
}
