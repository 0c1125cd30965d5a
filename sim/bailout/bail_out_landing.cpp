#include <cmath>

#include "core/pilots/af_player_data.h"
#include "core/pilots/career_aircraft.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/service_id.h"
#include "render/world/world.h"
#include "sim/bailout/bail_out_obj.h"

namespace {

constexpr float kRescueRange = 528000.0f;
constexpr Vec3 kRescuePoints[3] = {{694689, 276144, 0}, {554400, -316800, 0}, {-183216, -88176, 0}};

// The front line of a career mission: aircraft code, mission number and the
// line in feet north.
struct FrontLine {
  int32_t aircraft, mission;
  float line;
};

constexpr FrontLine kAirForceLines[] = {
    {kCareerF51, 1, 52800}, {kCareerF51, 2, 52800}, {kCareerF51, 3, -52800}, {kCareerF51, 4, -184800},
    {kCareerF51, 5, -184800}, {kCareerF51, 6, -158400}, {kCareerF51, 7, 894700}, {kCareerF51, 8, 686400},
    {kCareerF80, 1, 0}, {kCareerF80, 2, -52800}, {kCareerF80, 3, -52800}, {kCareerF80, 4, -211200},
    {kCareerF80, 5, 528000}, {kCareerF80, 6, 528000}, {kCareerF80, 7, 528000},
    {kCareerF86, 1, 211200}, {kCareerF86, 2, 211200}, {kCareerF86, 3, 200640}, {kCareerF86, 4, 168960},
    {kCareerF86, 5, 168960}, {kCareerF86, 6, 253440}, {kCareerF86, 7, 158400}, {kCareerF86, 8, 158400},
    {kCareerF86, 9, 158400}, {kCareerF86, 10, 184800},
};

constexpr FrontLine kSovietLines[] = {
    {kCareerYak9, 1, 79200}, {kCareerYak9, 2, 105600}, {kCareerYak9, 3, 52800}, {kCareerYak9, 4, 52800},
    {kCareerYak9, 5, 52800}, {kCareerYak9, 6, 52800}, {kCareerYak9, 7, -105600}, {kCareerYak9, 8, -158400},
    {kCareerYak9, 9, -105600}, {kCareerYak9, 10, -211200},
    {kCareerMig15, 1, 79200}, {kCareerMig15, 2, 633600}, {kCareerMig15, 3, 686400}, {kCareerMig15, 4, 369600},
    {kCareerMig15, 5, 158400}, {kCareerMig15, 6, 158400}, {kCareerMig15, 7, 158400}, {kCareerMig15, 8, 316800},
    {kCareerMig15, 9, 158400}, {kCareerMig15, 10, 158400},
};

template <size_t N>
const FrontLine* FindLine(const FrontLine (&lines)[N], const CPlayerData* pilot) {
  if (!pilot) return nullptr;
  for (const FrontLine& entry : lines) {
    if (entry.aircraft == pilot->CurAircraft && entry.mission == pilot->CurMsnNum) return &entry;
  }
  return nullptr;
}

bool FarFromEveryRescuePoint(float x, float y, float z) {
  for (const Vec3& point : kRescuePoints) {
    const float dx = x - point.x, dy = y - point.y, dz = z - point.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < kRescueRange) return false;
  }
  return true;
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
    const FrontLine* front = FindLine(kAirForceLines, game->pAFPilot);
    own = front && x < front->line;
  } else if (game->Service == kSovietService) {
    lost = water;
    const FrontLine* front = FindLine(kSovietLines, game->pRusPilot);
    own = front && x > front->line;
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
