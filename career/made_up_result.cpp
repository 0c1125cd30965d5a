/*
 * Packs the four numbers into a mission result, hands it to the career update and saves the pilot
 * only if that update reports success.
 */
#include "career/made_up_result.h"

#include "career/career_update.h"
#include "core/game.h"
#include "core/pilots/current_pilot.h"

void TakeMadeUpMissionResult(CGame& game, int airKills, int friendlyKills, int complete, int success) {
  CareerMissionResult result;
  result.complete = complete;
  result.success = success;
  result.airKills = airKills;
  result.friendlyKills = friendlyKills;
  if (UpdateCareerAfterMission(game, result)) SaveCurrentPilot(game);
}
