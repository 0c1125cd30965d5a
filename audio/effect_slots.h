#pragma once
// The sound manager's effect slots: its buffer slots 58-78, each loaded from
// one file (audio/sound_slots.cpp), after the engine samples in 0-55.

#include <cstdint>

// The engine's slots below the effects: its samples from slot 0, then the
// engine's start and stop sounds.
constexpr int32_t kEngineStartSlot = 54;
constexpr int32_t kEngineStopSlot = 55;
constexpr int32_t kLastEngineSlot = kEngineStopSlot;

enum class EffectSlot : int32_t {
  kGunsLeftSlot = 58,
  kGunsRightSlot = 59,
  kCannonSlot = 60,
  kClickSlot = 61,
  kDoubleClickSlot = 62,
  kLowerGearSlot = 63,  // loaded, never played
  kLeftTyreSlot = 64,
  kRightTyreSlot = 65,
  kJetExteriorSlot = 66,
  kTriggerSlot = 67,
  kInsideSlot = 68,  // loaded and stopped, never played
  kWindSlot = 69,
  kPropExteriorSlot = 70,
  kFirstHitSlot = 71,  // hits on the human plane, 71..76
  kLastHitSlot = 76,
  kDirtDitchSlot = 77,
  kWaterDitchSlot = 78,
  kFirstEffectSlot = kGunsLeftSlot,
};
using enum EffectSlot;

// An effect slot as the index of the sound manager's slot table.
constexpr int32_t SlotNumber(EffectSlot slot) { return static_cast<int32_t>(slot); }
// The slot `n` after `first` in a run of slots numbered in a row.
constexpr EffectSlot SlotAfter(EffectSlot first, int32_t n) {
  return static_cast<EffectSlot>(SlotNumber(first) + n);
}

static_assert(kLastEngineSlot < SlotNumber(kFirstEffectSlot), "the engine's slots lie below the effects'");
