#pragma once
// The stand-in mission files of the data set: every file the flight builder
// can ask for. Each is small but flyable: the player starts at or near an
// airfield of his side with a wingman, a route leads out toward the front
// and an enemy pair comes to meet it, the objectives can be met by flying
// (shoot one down, land at home), no career or training mission posts its
// own outcome, and the home airfield is a landing zone of the player's side.
// The custom-combat and modem missions are rewritten slot by slot from the
// player's choices before a flight, so they carry sound values in every
// slot those choices can reach.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"
#include "sim/mission_file.h"

namespace writers {

// "CCombat.ssv": friendly slots 0..3 (side 0, the player in slot 0), enemy
// slots 4..8 (side 1); two of each side flying in the file itself.
CMissionFile CustomCombatMission();
// The runway centre (north, east, world feet) of the home field of side 0
// or 1: a landing zone of that side in every mission of the data set, the
// nearest field of custom combat where the side's landing ends the flight.
std::pair<double, double> HomeFieldOfSide(int32_t side);
// "Modem.ssv": four slots a side, 0..3 and 4..7.
CMissionFile ModemMission();
// "Testin.ssv": the programmer's test flight: the player's F-86 low west of
// the airfield of landing zone 3, heading east in a shallow dive, with his
// wingman and a MiG-15 just ahead in view. Like every mission of the data
// set it ends only by what is flown.
CMissionFile TestMission();
// "Dogfight.ssv": an F-86 pair meets a MiG-15 pair head on at 16,000 ft over
// the front, every pilot of skill 2; the player's F-86, invulnerable and
// unarmed, follows a mile behind and 1,500 ft above his wingmen and watches
// the fight. Flown as the test flight in place of "Testin.ssv".
CMissionFile DogfightMission();
// "BombRun.ssv": the player's F-51 with a pair of bombs, level 380 ft above
// the gunnery range on the run in from the south to its first target, alone
// and clear of the sides' fields. Flown as the test flight in place of
// "Testin.ssv", with the stick free.
CMissionFile BombRunMission();
// "RocketRun.ssv": the same F-51 with four rockets in place of the bombs, in
// a 20 degree dive from the north at the range's second target.
CMissionFile RocketRunMission();

// A career mission of a service: aircraft one of the career aircraft;
// number from 1. The player's pair
// starts two miles short of its home field, outbound on the route to its
// patrol point, 1,500 ft above the field or higher where the ground of its
// first two minutes out rises toward that; the enemy pair comes in along
// that route and meets it about a minute and a half out. The player wins by
// landing at home (the success list), and fills list A by shooting one
// enemy down.
CMissionFile CareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number);
// The same mission scripted to win itself (the leading enemy reported shot
// down by the player, then the player landed at home), for the program tests
// that need a won mission without flying it. It is no part of the data set.
CMissionFile WonCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number);
// The same mission with the whole flight moved so that the player starts at
// (north, east) feet, the enemy pair as far from him as before; for the
// program tests that bail out over the sea. No part of the data set.
CMissionFile MovedCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number, double north, double east);
// The same mission with the enemy pair waiting two miles beyond the patrol
// point, out of reach of the start, for the program tests that fly a sortie's
// first minute without meeting it. No part of the data set either.
CMissionFile PatrolledCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number);
// The same mission as a gunnery target for the program tests that fly a
// fight by the keys: the player alone, 8,000 ft higher, and the enemy
// leader alone, unarmed and of the lowest skill, a little over a mile off
// his right wing at his height, flying his heading slower than he does
// toward a point 50 miles out. No part of the data set either.
CMissionFile TargetCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number);
// The gunnery target flown instead by a propeller aircraft at 300 mph, 20
// degrees right of the player's nose and 4,000 ft off, flying 20 degrees
// right of his heading: a turn onto it puts the player behind it, out of its
// pilot's sight. No part of the data set either.
CMissionFile AsternCareerMission(ServiceId service, CareerAircraftCode aircraft, int32_t number);
// The training lesson of game mode 3..10: the take-off lessons on the
// runway of the training airfield (landing zone 9), the ground-attack
// lessons three miles north of the gunnery range, the navigation lessons
// near the side's home.
CMissionFile TrainingMission(GameModeId gameMode);

// The career missions of the data set: each service's career aircraft and
// how many missions its tour has.
struct StandInCareer {
  ServiceId service;
  CareerAircraftCode aircraft;
  int32_t missions;
};
const std::vector<StandInCareer>& StandInCareers();
// The file of a career's mission below the data root, with '/' separators.
std::string CareerMissionPath(const StandInCareer& career, int32_t number);

struct MissionFileEntry {
  std::string path;  // below the data root, with '/' separators
  CMissionFile mission;
};
// Every mission file of the data set with its path.
std::vector<MissionFileEntry> StandInMissionFiles();

// The same files, each mission made when it is asked for, so that a writer
// of them all holds one at a time.
struct MissionFileSource {
  std::string path;
  std::function<CMissionFile()> make;
};
std::vector<MissionFileSource> StandInMissionSources();

}  // namespace writers
