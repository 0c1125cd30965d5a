#pragma once
// What the simulation makes of the aircraft type table
// (core/aircraft_type_table.h): the model a slot draws and the engine sound
// the player hears.

#include <cstdint>

#include "core/aircraft_type_table.h"
#include "core/game_mode.h"
#include "core/sound_ids.h"

inline constexpr int32_t kMig15ModelIndex = AircraftTypeEntry(kMig15TypeCode).ModelIndex;  // stands for the three liveries

// The model index a slot draws: the type's entry, with the MiG-15's livery
// chosen by the slot's skill and, in custom combat, modem and network games,
// brown for the player's own aircraft.
int32_t SlotModelIndex(AircraftTypeCode typeCode, int32_t skill, int32_t controller, GameModeId gameMode);

// The model a LAN game shows for a type code: a personal aircraft's own (the
// MiG-15 brown), the F-51's for any other code.
int32_t LanModelIndex(AircraftTypeCode typeCode);

// The engine sound set of the player's aircraft.
SoundId EngineSound(AircraftTypeCode typeCode);
