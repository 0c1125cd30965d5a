#pragma once
// A small data set for tests that build a flight: the texture archive, the
// real-time art archive with the wait pictures and the F-86 and F-51
// families' panels, the engine sounds, every aircraft, effect and ship
// model, the sky, and the terrain map
// without its land cells; the mission files "CCombat.ssv", "Modem.ssv" and
// "Testin.ssv" of the data set, the last replaced by the given mission.
// SeaTestMission flies over the open sea west of the peninsula, where the
// map needs no land cell. All but the test mission are made once a process
// (files_made_once.h).

#include <filesystem>
#include <string>

#include "sim/mission_file.h"

namespace writers {

// The player's F-86 in slot 0 with an AI wingman in slot 1 and a MiG-15 in
// slot 4, camera on slot 0, over the sea.
CMissionFile SeaTestMission();

bool WriteFlightFixture(const std::filesystem::path& root, const CMissionFile& testMission, std::string& error);

}  // namespace writers
