#pragma once
// The pilot records the game holds, by service, and their one save: every
// place that writes a pilot to his player file goes through here, so they
// all write the record of the same service in the same way.

#include "core/service_id.h"

class CGame;
class CPlayerData;

// The record of the US Air Force, the US Navy or the Soviet service; null
// for any other service or a record the game does not hold.
CPlayerData* ServiceRecord(const CGame& game, ServiceId service);
// The record of the game's current service.
CPlayerData* CurrentPilot(const CGame& game);
// The record of the game's current service when a pilot of its roster is
// logged on; null for the default record of a fresh start, which belongs to
// no roster row, so that nothing of a flight flown with it is kept.
CPlayerData* LoggedOnPilot(const CGame& game);

// Writes the record of `service` to its player file at its roster row (a
// record of no row writes nothing); 0 when the write failed, after its
// message, and when the game holds no record of the service.
int SaveServicePilot(const CGame& game, ServiceId service);
// The same for the game's current service.
int SaveCurrentPilot(const CGame& game);
