/*
 * Picks the pilot record that belongs to the game's current service, or to the service a career
 * page asks for.
 */
#include "menus/service_pilot.h"

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/service_id.h"

CPlayerData* ServicePilot(CGame* game) {
  if (game->Service == kAirForceService) return game->pAFPilot;
  if (game->Service == kSovietService) return game->pRusPilot;
  return nullptr;
}

CAFPlayerData* GetAFPlayerObj() { return GetGame()->pAFPilot; }

CRusPlayerData* GetRusPlayerObj() { return GetGame()->pRusPilot; }

// Returns a reference, so the record asked for must exist.
const CPlayerData& CareerPilot(bool usaf) {
  if (usaf) return *GetAFPlayerObj();
  return *GetRusPlayerObj();
}

// Unlike ServicePilot this covers the Navy too, and a service without a record is passed over.
void SetTourAircraft(CGame* game) {
  if (game->Service == kAirForceService && game->pAFPilot) game->pAFPilot->SyncAircraft();
  if (game->Service == kNavyService && game->pNavyPilot) game->pNavyPilot->SyncAircraft();
  if (game->Service == kSovietService && game->pRusPilot) game->pRusPilot->SyncAircraft();
}
