#pragma once
// The settings notices (SETTINGS_MESSAGE_CLASS): posted by the set-up page,
// the settings loader and the sound manager; nothing reads them.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kSettingsAskedNotice = 2;   // the programmer's "?" key
inline constexpr int32_t kMusicVolumeNotice = 1082;  // value 1: the music volume
inline constexpr int32_t kMusicOnNotice = 1087;
inline constexpr int32_t kMusicOffNotice = 1088;  // value 1: the music volume
