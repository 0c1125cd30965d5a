#include "menus/service_pilot.h"

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/globals.h"

CPlayerData* ServicePilot(CGame* game) {
  if (game->Service == 1) return game->pAFPilot;
  if (game->Service == 3) return game->pRusPilot;
  return nullptr;
}

CAFPlayerData* GetAFPlayerObj() { return GetGame()->pAFPilot; }

CRusPlayerData* GetRusPlayerObj() { return GetGame()->pRusPilot; }

int32_t GetService() { return GetGame()->Service; }

void SetTourAircraft(CGame* game) {
  if (game->Service == 1 && game->pAFPilot) game->pAFPilot->SyncAircraft();
  if (game->Service == 2 && game->pNavyPilot) game->pNavyPilot->SyncAircraft();
  if (game->Service == 3 && game->pRusPilot) game->pRusPilot->SyncAircraft();
}
