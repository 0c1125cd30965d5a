#pragma once
// The pilot records the game holds, by service, and their one save: every
// place that writes a pilot to his player file goes through here, so they
// all write the record of the same service in the same way.

class CGame;
class CPlayerData;

// The record of service 1 (US Air Force), 2 (US Navy) or 3 (Soviet); null
// for any other service or a record the game does not hold.
CPlayerData* ServiceRecord(const CGame& game, int service);
// The record of the game's current service.
CPlayerData* CurrentPilot(const CGame& game);

// Writes the record of `service` to its player file at its roster row (a
// record of no row writes nothing); 0 when the write failed, after its
// message, and when the game holds no record of the service.
int SaveServicePilot(const CGame& game, int service);
// The same for the game's current service.
int SaveCurrentPilot(const CGame& game);
