/*
 * On each tick every site drops targets whose aircraft has left the world, marks the opposing
 * aircraft inside its box as seen and, once its interval has passed, fires at the first seen
 * target in its list. Track adds the records; Fire clears the seen mark and moves the served
 * record to the back, so the list order shares the fire out. A record carries its smoothed
 * velocity and lead time from one shot to the next. The constructor must have turned the table's
 * heights into z-down boxes before any of this works.
 */
#include "sim/flak/flak_sites_obj.h"

#include <algorithm>
#include <cmath>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "platform/random.h"
#include "render/world/world.h"
#include "sim/effects/effect_starts.h"
#include "sim/plane/plane_object.h"

namespace {

// In each row the floor corner is the smaller one on both ground axes. InBox and the clamps in
// Fire rely on that order; std::clamp is undefined when its low bound exceeds its high one.
struct SiteRow {
  float floorNorth, floorEast, floorHeight;
  float topNorth, topEast, topHeight;
  int32_t side;
  float dispersion;
};

// Feet; floor and top heights are above the ground at the floor corner.
constexpr SiteRow kSiteTable[CFlakSitesObj::kNumSites] = {
    {574733, 139433, 2000, 625469, 180301, 30000, 1, 0.05f},
    {746748, 187165, 1650, 781701, 203001, 30000, 1, 0.05f},
    {828622, 118234, 2000, 836827, 156637, 30000, 1, 0.08f},
    {-50820, -64020, 1000, -34980, -48180, 30000, 0, 0.05f},
    {816446, 220944, 2000, 862601, 244400, 30000, 1, 0.05f},
    {952118, -614641, 2000, 957500, -609484, 30000, 1, 0.05f},
    {1041986, -604885, 1450, 1060821, -590756, 30000, 1, 0.05f},
    {542156, -246912, 1000, 565146, -232848, 30000, 1, 0.04f},
    {9000, -40379, 1500, 23047, -27905, 30000, 0, 0.05f},
    {-36201, 12774, 1500, -8249, 99459, 30000, 0, 0.07f},
    {-220704, 83753, 2200, -196040, 106775, 30000, 0, 0.05f},
    {616443, 166463, 2000, 632283, 182303, 250000, 1, 0.03f},
    {1039668, 168449, 2000, 1050228, 179009, 20000, 1, 0.03f},
    {-194484, -91381, 50, -173364, -70261, 10000, 0, 0},
    {513543, -568646, 50, 534663, -547526, 10000, 0, 0},
    {677967, 273235, 50, 699087, 294355, 10000, 0, 0.02f},
    {567737, -245484, 1000, 578297, -234924, 30000, 1, 0.03f},
    {1100207, 136415, 4000, 1110767, 146975, 30000, 1, 0.03f},
    {830776, 215876, 1500, 841336, 226436, 30000, 1, 0.03f},
    {855983, 228812, 1500, 866543, 239372, 300000, 1, 0.03f},
    {572793, 135906, 1000, 583353, 146466, 30000, 1, 0.03f},
    {766533, 193633, 1000, 782373, 209473, 30000, 1, 0.03f},
    {552224, 169763, 1000, 562784, 180323, 30000, 1, 0.03f},
    {-52790, -66477, 1000, -31670, -45357, 30000, 0, 0.03f},
    {1048870, -614718, 1500, 1069990, -593598, 30000, 1, 0.03f},
    {-924405, 533677, 2000, -903285, 554797, 30000, 0, 0.03f},
    {-1610931, 870281, 1000, -1589811, 891401, 30000, 0, 0.03f},
    {6202, -46645, 1500, 27322, -25525, 300000, 0, 0.03f},
    {534195, -251723, 1000, 555315, -230603, 30000, 1, 0.03f},
    {-310600, 118425, 1000, -289480, 139545, 30000, 0, 0.05f},
    {-26720, 78281, 1000, -5600, 99401, 30000, 0, 0.03f},
    {-211607, 78285, 2000, -190487, 99405, 30000, 0, 0.03f},
    {758597, 177770, 1500, 779717, 198890, 30000, 1, 0.03f},
};

// Game modes in which the sites stay silent.
// Bursts farther than this from the camera are not made.
constexpr float kBurstRange = 52800.0f;
// The spread also becomes the next lead time, cut to whole seconds, so these limits give leads
// from 0 to 15.
constexpr float kMinSpread = 0.5f;
constexpr float kMaxSpread = 15.0f;

// The top has the smaller z because z runs down: with a floor at -2000 and a top at -30000, an
// aircraft at -10000 is inside. An aircraft exactly on a face is outside.
bool InBox(const FlakSite& site, const Vec3& p) {
  return site.Floor.x < p.x && p.x < site.Top.x && site.Floor.y < p.y && p.y < site.Top.y && site.Top.z < p.z &&
         p.z < site.Floor.z;
}

// (rand() mod 100) x 0.01 - 0.5: -0.5 .. 0.49.
float CentredRandom() { return float(platform::Rand() % 100) * 0.01f - 0.5f; }

// Compares addresses only and never follows target.pPlane, because the aircraft may already be
// gone.
bool StillInWorld(const FlakTarget& target, const ObjectListNode* aircraft) {
  for (; aircraft; aircraft = aircraft->pNext) {
    if (aircraft->pObject == target.pPlane) return true;
  }
  return false;
}

}  // namespace

CFlakSitesObj::CFlakSitesObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                             CGameHandle* gameHandle, CWorld* world)
    : CProcessObj(game, executeList, postOffice, gameHandle, FLAK_SITES_PROCESS_ID, 0, 0),
      pSites(kNumSites),
      pWorld(world) {
  for (int32_t i = 0; i < kNumSites; ++i) {
    const SiteRow& row = kSiteTable[i];
    float ground;
    Vec3 normal;
    pWorld->GetGroundHeight({row.floorNorth, row.floorEast, 0}, ground, normal);
    FlakSite& site = pSites[size_t(i)];
    // Height above ground becomes a down coordinate: a floor of 2000 over ground at 300 gives
    // -2300.
    site.Floor = {row.floorNorth, row.floorEast, -row.floorHeight - ground};
    site.Top = {row.topNorth, row.topEast, -row.topHeight - ground};
    site.Side = row.side;
    site.Dispersion = row.dispersion;
  }
}

void CFlakSitesObj::SetSiteSide(int32_t site, int32_t side) {
  if (site < 0 || site >= kNumSites) return;
  pSites[size_t(site)].Side = side;
}

int CFlakSitesObj::Execute() {
  const GameModeId mode = pGame->GameMode;
  // Leaves before the aircraft list is fetched, so there is nothing to free on this path.
  if (mode == kCustomCombatMode || IsLinkedMode(mode)) return 1;
  ObjectListNode* aircraft = pWorld->GetObjectsOfKind(kKindAircraft);
  const float now = float(pExecuteList->FrameTime);
  for (FlakSite& site : pSites) {
    // Must come before Track and Fire, since Fire reads position and velocity through pPlane.
    site.Targets.remove_if([&](const FlakTarget& target) { return !StillInWorld(target, aircraft); });
    for (ObjectListNode* node = aircraft; node; node = node->pNext) {
      auto* plane = dynamic_cast<CPlaneObject*>(node->pObject);
      if (plane && plane->nSide != site.Side && InBox(site, plane->vPosition)) Track(site, *plane);
    }
    if (!site.Targets.empty() && now - site.LastShot > site.Interval) Fire(site, now);
  }
  // The one list serves all the sites, so it can be freed only after the loop.
  CWorld::FreeObjectList(&aircraft);
  return 1;
}

// A known aircraft only gets its seen mark back; its smoothed velocity and lead stay as the last
// shot left them.
void CFlakSitesObj::Track(FlakSite& site, CPlaneObject& plane) {
  for (FlakTarget& target : site.Targets) {
    if (target.PlaneId == plane.nPlaneId) {
      target.bSeen = 1;
      return;
    }
  }
  FlakTarget target;
  target.PlaneId = plane.nPlaneId;
  // Starting from the reversed velocity makes the first burst wide. The first smoothing step gives
  // -0.8 v, which differs from v by 1.8 v; at 500 ft/s and dispersion 0.05 that is 45, clamped to
  // 15. In steady flight each further shot cuts the difference by a tenth.
  target.SmoothedVelocity = {-plane.vVelocity.x, -plane.vVelocity.y, -plane.vVelocity.z};
  target.pPlane = &plane;
  site.Targets.push_back(target);
}

void CFlakSitesObj::Fire(FlakSite& site, float now) {
  auto served = std::find_if(site.Targets.begin(), site.Targets.end(), [](const FlakTarget& t) { return t.bSeen; });
  if (served == site.Targets.end()) return;
  FlakTarget& target = *served;
  const Vec3& position = target.pPlane->vPosition;
  const Vec3& velocity = target.pPlane->vVelocity;
  // This lead was set by the previous shot at the target, or is the default 15 for a new record.
  const float lead = float(target.LeadTime);
  const Vec3 predicted{position.x + velocity.x * lead, position.y + velocity.y * lead, position.z + velocity.z * lead};
  const float r1 = CentredRandom();
  const float r2 = CentredRandom();
  const float r3 = CentredRandom();
  Vec3& smoothed = target.SmoothedVelocity;
  smoothed = {0.1f * velocity.x + 0.9f * smoothed.x, 0.1f * velocity.y + 0.9f * smoothed.y,
              0.1f * velocity.z + 0.9f * smoothed.z};
  Vec3 change;
  Vec3Sub(change, smoothed, velocity);
  const float spread = std::clamp(Vec3Length(change) * site.Dispersion, kMinSpread, kMaxSpread);
  const float step = spread / 6;
  // At the widest spread step is 2.5, so the aim moves up to 2500 feet north or east and 1250 in
  // height; at the narrowest it moves about 83 and 42.
  Vec3 aim{predicted.x + step * 2000 * r2, predicted.y + step * 2000 * r3, predicted.z + step * 1000 * r1};
  target.LeadTime = int32_t(spread);
  // The prediction and scatter can leave the box, so the aim is pulled back to its faces. For z
  // the top is the low bound.
  aim.x = std::clamp(aim.x, site.Floor.x, site.Top.x);
  aim.y = std::clamp(aim.y, site.Floor.y, site.Top.y);
  aim.z = std::clamp(aim.z, site.Top.z, site.Floor.z);
  Vec3 fromCamera;
  Vec3Sub(fromCamera, aim, pWorld->vCamPos);
  // Beyond the range only the burst is left out; the timer and the turn order below still advance
  // as for a shot.
  if (Vec3Length(fromCamera) < kBurstRange) {
    constexpr float kLevel[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    StartOrdnanceEffect(*this, pWorld, kOrdnanceBurst, aim, kLevel, {0, 0, 0}, kBurstOwner, 1.0f);
  }
  site.LastShot = now;
  // Gives 0.25 to 1.24 seconds. It reuses the r1 that moved the aim in z, so a lower burst is
  // followed by a longer wait.
  site.Interval = r1 + 0.75f;
  target.bSeen = 0;
  // splice relinks the node without copying it, and the next seen target comes first.
  site.Targets.splice(site.Targets.end(), site.Targets, served);
}
