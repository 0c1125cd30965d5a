#pragma once
// The mission file a flight flies, by the game's mode and service:
// ".\Missions\" + a folder and a file name, or "testin.ssv" in the current
// folder when the mode names none.
//   0 career: the service's folder ("AirForce\", ".AirForce\", "Soviet\")
//     and the pilot's aircraft prefix + mission number + ".ssv";
//   1, 11, 13 "CCombat.ssv"; 2 "Testin.ssv"; 12 "Modem.ssv";
//   3..10 the training files in "Training\".

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"

class CGame;

inline constexpr const char* kDefaultMissionPath = "testin.ssv";

std::string MissionPath(const CGame& game);

// The mission files below ".\Missions\", as the flight reads them and the
// stand-in data set writes them.
inline constexpr const char* kCustomCombatMissionFile = "CCombat.ssv";
inline constexpr const char* kTestMissionFile = "Testin.ssv";
inline constexpr const char* kModemMissionFile = "Modem.ssv";
// A career mission's: the service's folder, the aircraft's prefix and the
// mission number ("AirForce\\F51msn8.ssv"); empty for no service or a
// code that is no career aircraft.
std::string CareerMissionFile(ServiceId service, CareerAircraftCode aircraft, int32_t number);
// A training lesson's ("Training\\NavTrainYak18.ssv"); empty for a mode
// that is no training.
std::string TrainingMissionFile(GameModeId mode);

// Game modes 3..10 fly training lessons.

// The current service's pilot: the career aircraft code and mission number;
// none when the service is not 1-3 or its record is missing.
struct CareerSortie {
  CareerAircraftCode CurAircraft = kCareerF51;
  int32_t CurMsnNum = 0;
};
std::optional<CareerSortie> CurrentCareerSortie(const CGame& game);
