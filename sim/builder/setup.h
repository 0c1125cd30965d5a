#pragma once
// The flight builder: CSetup builds one flight inside one frame, called by
// the set-up process for its build request. It opens the texture and
// real-time art archives, picks the mission file by game mode, reads and
// adapts it, and makes the world and the land pager, the models, the ships,
// the aircraft with their AI pilots and flight models, the cockpit, the
// sky, the anti-aircraft sites, the mission director, the black-out overlay and in training the training
// director, showing the wait page between its stages.
//
// 1 when the flight is built (the set-up process has then been asked to
// delete itself). On failure the build has reported why and undone itself:
// every process and world object it made is deleted, both archives are
// closed and the game's flight flags are clear, so the caller can go back
// to the menus.

class CSetupProcess;

int CSetup(CSetupProcess* setupProcess);
