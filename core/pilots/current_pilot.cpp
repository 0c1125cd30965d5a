/*
 * Picks one of the game's three pilot records by service id, either to hand it out as the shared
 * base or to save it. The current-service forms pass the game's Service to the general ones, and
 * an unknown service ends in null or 0.
 */
#include "core/pilots/current_pilot.h"

#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"

CPlayerData* ServiceRecord(const CGame& game, ServiceId service) {
  switch (service) {
    case CAFPlayerData::kService: return game.pAFPilot;
    case CNavyPlayerData::kService: return game.pNavyPilot;
    case CRusPlayerData::kService: return game.pRusPilot;
    default: return nullptr;
  }
}

CPlayerData* CurrentPilot(const CGame& game) { return ServiceRecord(game, game.Service); }

CPlayerData* LoggedOnPilot(const CGame& game) {
  CPlayerData* pilot = CurrentPilot(game);
  return pilot && pilot->PlayerIndex != -1 ? pilot : nullptr;
}

int SaveServicePilot(const CGame& game, ServiceId service) {
  // Switches again instead of calling ServiceRecord, since CPlayerData declares no SaveData; a
  // null record short-circuits to 0.
  switch (service) {
    case CAFPlayerData::kService: return game.pAFPilot && game.pAFPilot->SaveData();
    case CNavyPlayerData::kService: return game.pNavyPilot && game.pNavyPilot->SaveData();
    case CRusPlayerData::kService: return game.pRusPilot && game.pRusPilot->SaveData();
    default: return 0;
  }
}

int SaveCurrentPilot(const CGame& game) { return SaveServicePilot(game, game.Service); }
