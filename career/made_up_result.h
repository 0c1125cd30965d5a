#pragma once
// The career's intake of the programmer keys' made-up mission result.

class CGame;

// The result (air victories, friendly kills, completed, success; flags 0 or
// not 0) goes into the career of the current service's pilot, whose record is
// then saved.
void TakeMadeUpMissionResult(CGame& game, int airKills, int friendlyKills, int complete, int success);
