#pragma once
// The training flights (game modes 3-10) as the training pages leave them:
// the mission file of each mode, and the pages' choices applied to the
// mission read from it before the flight is built: the time of day and the
// cloud layer from the custom-combat block's time-of-day and cloud entries
// (training codes: time 0 day, 1 dusk, 2 night, 3 dawn; clouds 0 none, 1-4
// bases of 1,000, 3,000, 6,000 and 10,000 ft, the top 2,000 ft higher), and
// in the ground-attack flights (9, 10) the human plane's gun ammunition,
// rockets and stores code from the game's training load. Codes outside
// their ranges give day and no clouds.

#include <cstdint>

class CGame;
class CMissionFile;

// "Training\NavTrainYak18.ssv" and the like; null for any other mode.
const char* TrainingMissionFile(int32_t gameMode);
void SetupTrainingMission(const CGame& game, CMissionFile& mission);
