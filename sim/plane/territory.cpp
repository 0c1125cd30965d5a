// Friendly territory for the player's service and career: the front line of
// the pilot's aircraft and mission (sim/own_ground.h), the landing zone's
// side, and the pilot lost at sea far from every rescue point.

#include "core/pilots/af_player_data.h"
#include "core/pilots/career_aircraft.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/service_id.h"
#include "render/world/world.h"
#include "sim/own_ground.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_tables.h"

namespace {

constexpr float kShiftFeet = 264000.0f;
constexpr int32_t kFirstZone = 20;

bool NearRescuePoint(const Vec3& p) {
  for (const Vec3& point : kTerritoryRescuePoints) {
    const Vec3 d{p.x - point.x, p.y - point.y, p.z - point.z};
    if (Vec3Length(d) <= kRescueRange) return true;
  }
  return false;
}

bool BehindAirForceLine(const CPlayerData& pilot, float x) {
  return x < FrontLine(kAirForceService, pilot.CurAircraft, pilot.CurMsnNum);
}

// A Yak-9 down counts the ground north of either of its lines as its own.
bool BehindSovietLine(const CPlayerData& pilot, float x) {
  const CareerAircraftCode aircraft = pilot.CurAircraft;
  const int32_t mission = pilot.CurMsnNum;
  const bool yakLine = aircraft == kCareerYak9 && x > Yak9TerritoryLine(mission);
  const bool migLine = (aircraft == kCareerYak9 || aircraft == kCareerMig15) &&
                       x > FrontLine(kSovietService, kCareerMig15, mission);
  return yakLine || migLine;
}

}  // namespace

int CPlaneObject::CheckTerritory(int32_t shift, int32_t zone) const {
  const CGame& game = *pGame;
  if (game.bTraining) return -1;
  bool lostAtSea = false, friendly = false;
  if (game.Service == kAirForceService && pWorld->GetTerrainType(vPosition) == 0) {
    if (NearRescuePoint(vPosition)) {
      friendly = true;
    } else {
      lostAtSea = true;
    }
  }
  const float x = vPosition.x;
  if (game.Service == kAirForceService && game.pAFPilot) {
    friendly = friendly || BehindAirForceLine(*game.pAFPilot,
                                              shift == 1 ? x - kShiftFeet : x);
  } else if (game.Service == kSovietService && game.pRusPilot) {
    friendly = friendly || BehindSovietLine(*game.pRusPilot,
                                            shift == 1 ? x + kShiftFeet : x);
  }
  if (zone >= kFirstZone && zone < kFirstZone + kNumZones) {
    const int32_t side = ZoneSide[zone - kFirstZone];
    friendly = side == nSide || side == kEverySide;
  }
  if (lostAtSea) return 0;
  return friendly ? 1 : 2;
}
