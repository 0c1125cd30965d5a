#pragma once
// The sound manager's controls (SOUND_CONTROL_MESSAGE_CLASS): volumes,
// effects and voices on and off, stop, pause and resume.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kSoundStepEffectsVolume = 1080;  // value 1: the step, value 2: 0.0 sets it outright
inline constexpr int32_t kSoundEffectsOn = 1083;          // value 1: the effects volume
inline constexpr int32_t kSoundEffectsOff = 1084;         // value 1: the effects volume
inline constexpr int32_t kSoundVoicesOn = 1085;           // value 1: the voice volume
inline constexpr int32_t kSoundVoicesOff = 1086;          // value 1: the voice volume
inline constexpr int32_t kSoundRestoreEffectsVolume = 1131;
inline constexpr int32_t kStopAllSounds = 1214;
inline constexpr int32_t kPauseSounds = 1215;
inline constexpr int32_t kResumeSounds = 1216;
