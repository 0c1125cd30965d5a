#include "career/made_up_result.h"

#include "career/career_update.h"
#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"

namespace {

void SaveCurrentRecord(const CGame& game) {
  if (game.Service == 1 && game.pAFPilot) game.pAFPilot->SaveData();
  if (game.Service == 2 && game.pNavyPilot) game.pNavyPilot->SaveData();
  if (game.Service == 3 && game.pRusPilot) game.pRusPilot->SaveData();
}

}  // namespace

void TakeMadeUpMissionResult(CGame& game, int airKills, int friendlyKills, int complete, int success) {
  CareerMissionResult result;
  result.complete = complete;
  result.success = success;
  result.airKills = airKills;
  result.friendlyKills = friendlyKills;
  if (UpdateCareerAfterMission(game, result)) SaveCurrentRecord(game);
}
