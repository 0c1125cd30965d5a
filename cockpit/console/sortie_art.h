#pragma once
// The kneeboard and moving-map pictures of a flight, chosen from the game
// mode: the career pilot's aircraft and mission, the training lesson and the
// time of day chosen for it, or in custom combat, modem and network games
// the human plane's side (Soviet for type codes 6 and 7) and the flight's
// time of day. Modes, services or times without a picture of their own keep
// the first name, the Yak-9's first mission; a time of day outside 0-3 in the
// training and custom-combat modes leaves only the "ArtWork\" folder, which
// fails to load and so takes the fallback.

#include <cstdint>
#include <string>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"

class CGame;
class CWorld;

inline constexpr const char* kFirstKneeboardName = "ArtWork\\yak\\kneetxt\\YAK9kneetxt1.bmp";
inline constexpr const char* kFirstMapName = "ArtWork\\yak\\mvgmap\\YAK9map1.bmp";

// Map kinds, each with its projection.
enum MapKind : int32_t { kWorldMap = 0, kAirfieldMap = 1, kAreaMap = 2 };

struct MovingMapArt {
  std::string FileName;
  int32_t Kind = kWorldMap;
};

std::string ChooseKneeboardName(const CGame& game, CWorld* world);
MovingMapArt ChooseMovingMapArt(const CGame& game, CWorld* world);

// The names the choice is made of, for the writers of the pictures too.
// Career aircraft codes (core/pilots/career_aircraft.h) and the mission
// from 1; training modes 3-10 with the training
// pages' time codes (0 day, 1 dusk, 2 night, 3 dawn); custom combat with the
// flight's time of day (0 day, 1 dusk, 2 dawn, 3 night).
std::string CareerKneeboardName(CareerAircraftCode aircraft, int32_t mission);
std::string CareerMapName(CareerAircraftCode aircraft, int32_t mission);
std::string TrainingKneeboardName(GameModeId mode, int32_t msnTimeOfDay);
MovingMapArt TrainingMapArt(GameModeId mode, int32_t msnTimeOfDay);
std::string CustomCombatKneeboardName(bool soviet, int32_t timeOfDay);
std::string CustomCombatMapName(bool soviet, int32_t timeOfDay);
