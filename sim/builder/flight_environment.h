#pragma once
// The flight's sky and clouds from the mission's environment. In training
// the training page's choices (time of day in custom-combat entry 29, clouds
// in entry 30) replace the file's; then the game takes the sky time, the
// cloud deck and the training flag.

class CGame;
class CMissionFile;

void ApplyEnvironment(CGame& game, CMissionFile& mission, bool training);
