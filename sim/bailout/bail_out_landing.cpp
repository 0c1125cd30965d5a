#include <cmath>

#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/service_id.h"
#include "render/world/world.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/own_ground.h"

namespace {

bool FarFromEveryRescuePoint(float x, float y, float z) {
  for (const Vec3& point : kParachuteRescuePoints) {
    const float dx = x - point.x, dy = y - point.y, dz = z - point.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < kRescueRange) return false;
  }
  return true;
}

// Own ground lies south of an Air Force pilot's front line and north of a
// Soviet pilot's; without a line it is never own.
bool OnOwnSide(ServiceId service, const CPlayerData* pilot, float x) {
  if (!pilot) return false;
  const float line = FrontLine(service, pilot->CurAircraft, pilot->CurMsnNum);
  return service == kAirForceService ? x < line : x > line;
}

}  // namespace

// US Air Force pilots down at sea are picked up near a rescue point; Soviet
// pilots at sea are lost. On land the career mission's front line tells
// own ground (rescue) from the enemy's (capture).
void CBailOutObj::LandingOutcome(float x, float y, float z, int32_t slot, CGame* game, CWorld* world) {
  const bool water = world->GetTerrainType({x, y, z}) == 0;
  bool lost = false, own = false;
  if (game->Service == kAirForceService) {
    lost = water && FarFromEveryRescuePoint(x, y, z);
    own = OnOwnSide(kAirForceService, game->pAFPilot, x);
  } else if (game->Service == kSovietService) {
    lost = water;
    own = OnOwnSide(kSovietService, game->pRusPilot, x);
  }
  int32_t event = kEventCaptured;
  if (game->bTraining) {
    event = kEventFlightOver;
  } else if (lost) {
    event = kEventDestroyed;
  } else if (water) {
    event = kEventRescuedWater;
  } else if (own) {
    event = kEventRescuedLand;
  }
  Post(MISSION_EVENT_MESSAGE_CLASS, event, MessageValue::FromInt(slot), EventValue2(slot));
}
