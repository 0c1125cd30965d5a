#pragma once
// The pilot records the game holds, as the pages reach them: the record of
// the current service where the training and quick flight pages act on one
// (US Air Force or Soviet, null for the Navy and any other service), and
// each service's record and the service number for the career pages.

#include <cstdint>

class CAFPlayerData;
class CGame;
class CPlayerData;
class CRusPlayerData;

CPlayerData* ServicePilot(CGame* game);

// The game's records (the default records of a fresh start until the logon
// page replaces them).
CAFPlayerData* GetAFPlayerObj();
CRusPlayerData* GetRusPlayerObj();
// The US Air Force record, or the Soviet one, of a career page of each.
const CPlayerData& CareerPilot(bool usaf);

// A career flight flies the aircraft of the current pilot's tour, whatever
// code another page left in his record.
void SetTourAircraft(CGame* game);
