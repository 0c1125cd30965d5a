// Friendly territory for the player's service and career: the front line of
// the pilot's aircraft and mission, the landing zone's side, and the pilot
// lost at sea far from every rescue point.

#include <cmath>

#include "core/pilots/af_player_data.h"
#include "core/pilots/career_aircraft.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/service_id.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_tables.h"

namespace {

constexpr float kShiftFeet = 264000.0f;
constexpr float kRescueRange = 528000.0f;
constexpr Vec3 kRescuePoints[3] = {{688548, 283795, 0}, {524155, -558087, 0}, {-183916, -80801, 0}};
constexpr int32_t kFirstZone = 20;
constexpr float kNoLine = NAN;

// Front lines (x, ft) by mission number 1..10; kNoLine where the mission
// has none. The Air Force's by its career aircraft code.
using Lines = float[10];
constexpr Lines kAirForceLines[3] = {
    {52800, 52800, -52800, -184800, -184800, -158400, 894700, 686400, kNoLine, kNoLine},            // F-51
    {0, -52800, -52800, -211200, 528000, 528000, 528000, kNoLine, kNoLine, kNoLine},                 // F-80
    {211200, 211200, 200640, 168960, 168960, 253440, 158400, 158400, 158400, 184800},                // F-86
};
constexpr Lines kYakLines = {158400, 105600, 52800, 52800, 52800, 52800, 105600, -158400, 105600, 211200};
constexpr Lines kMigLines = {79200, 633600, 686400, 369600, 158400, 158400, 158400, 316800, 158400, 158400};

// The line of a mission, NaN outside the table (no comparison holds).
float LineOf(const Lines& lines, int32_t mission) { return mission >= 1 && mission <= 10 ? lines[mission - 1] : kNoLine; }

bool NearRescuePoint(const Vec3& p) {
  for (const Vec3& point : kRescuePoints) {
    const Vec3 d{p.x - point.x, p.y - point.y, p.z - point.z};
    if (Vec3Length(d) <= kRescueRange) return true;
  }
  return false;
}

bool BehindAirForceLine(const CPlayerData& pilot, float x) {
  const int32_t aircraft = pilot.CurAircraft;
  return aircraft >= kCareerF51 && aircraft <= kCareerF86 && x < LineOf(kAirForceLines[aircraft], pilot.CurMsnNum);
}

bool BehindSovietLine(const CPlayerData& pilot, float x) {
  const int32_t aircraft = pilot.CurAircraft, mission = pilot.CurMsnNum;
  const bool yakLine = aircraft == kCareerYak9 && x > LineOf(kYakLines, mission);
  const bool migLine = (aircraft == kCareerYak9 || aircraft == kCareerMig15) && x > LineOf(kMigLines, mission);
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
