#pragma once
// The pilot record of the current service where the training and quick
// flight pages act on one: the US Air Force's (service 1) or the Soviet air
// force's (3); null for the Navy and any other service.

class CGame;
class CPlayerData;

CPlayerData* ServicePilot(CGame* game);

// A career flight flies the aircraft of the current pilot's tour, whatever
// code another page left in his record.
void SetTourAircraft(CGame* game);
