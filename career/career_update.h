#pragma once
// Turns one mission's result into career consequences for the pilot of the
// game's current service: victories, special-mission medals, the mission
// count and advance (transfers, the end of the career), discipline,
// promotions, medals, and the letters (mail ids) that announce each of them.
// The caller saves the record afterwards.

class CGame;
class CAFPlayerData;
class CNavyPlayerData;
class CRusPlayerData;

// The inputs of one update (flags are 0 or not 0).
struct CareerMissionResult {
  int complete = 0;       // the mission counts as completed
  int success = 0;        // a success is also complete
  int airKills = 0;       // air victories in the mission
  int friendlyKills = 0;  // each is one disciplinary action
  int wounded = 0;
  int objListA = 0;  // the mission's objective list A was met
  int tourEnd = 0;   // the last mission of the last tour was just flown
};

// 1 for services 1, 2 and 3; 0, with nothing changed, for any other service
// or a service without a record.
int UpdateCareerAfterMission(CGame& game, const CareerMissionResult& result);

// The medal awards (first awards and devices) that the update would give the
// current service's pilot, counted on a copy of the record.
int CountMissionAwards(const CGame& game, const CareerMissionResult& result);

void UpdateCareerAfterMission(CAFPlayerData& pilot, const CareerMissionResult& result);
void UpdateCareerAfterMission(CNavyPlayerData& pilot, const CareerMissionResult& result);
void UpdateCareerAfterMission(CRusPlayerData& pilot, const CareerMissionResult& result);
