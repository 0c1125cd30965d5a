#pragma once
// The stand-in mission files of the data set: small flyable combats of
// F-86s against MiG-15s over the same stretch of front. The custom-combat
// and modem missions are rewritten slot by slot from the player's choices
// before a flight, so they carry sound values in every slot those choices
// can reach.

#include "sim/mission_file.h"

namespace writers {

// "CCombat.ssv": friendly slots 0..3 (side 0, the player in slot 0), enemy
// slots 4..8 (side 1); two of each side flying in the file itself.
CMissionFile CustomCombatMission();
// "Modem.ssv": four slots a side, 0..3 and 4..7.
CMissionFile ModemMission();
// "Testin.ssv": the programmer's test flight, the player's F-86 with a
// wingman against one MiG-15.
CMissionFile TestMission();
// The training flight of a game mode (3-10; the file TrainingMissionFile
// names): the player's trainer or ground-attack aircraft alone over the
// front, on the side of its service; a mode outside 3-10 gives the F-51.
CMissionFile TrainingMission(int32_t gameMode);

}  // namespace writers
