#pragma once
// The anti-aircraft defences of the map: one process holding 33 fixed sites.
// Each site is a box of air space over the ground that spares the aircraft
// of its own side; it tracks every other aircraft that flies into the box
// and fires one shell burst at a time at a point ahead of one of them, in
// turn, with a spread that grows while the aircraft manoeuvres. The sites
// are silent in custom combat, modem and network flights.
//
// Positions are in simulation axes (x north, y east, z down, feet).

#include <cstdint>
#include <list>
#include <vector>

#include "core/process.h"
#include "core/vec3.h"

class CPlaneObject;
class CWorld;

struct FlakTarget {
  int32_t PlaneId = 0;
  int32_t LeadTime = 15;  // seconds of prediction for the next burst
  int32_t bSeen = 1;      // inside the box since the site last fired at it
  Vec3 SmoothedVelocity{0, 0, 0};
  CPlaneObject* pPlane = nullptr;  // not owned; the record goes when the aircraft leaves the world
};

struct FlakSite {
  Vec3 Floor{0, 0, 0};  // south-west corner; z the down coordinate of the floor
  Vec3 Top{0, 0, 0};    // north-east corner; z the down coordinate of the top
  float LastShot = 0;
  float Interval = 0.5f;
  int32_t Side = 0;  // the side whose aircraft the site spares
  float Dispersion = 0;
  std::list<FlakTarget> Targets;  // in order of service
};

class CFlakSitesObj : public CProcessObj {
 public:
  static constexpr int32_t kNumSites = 33;
  // The owner id of the bursts, as a killer.
  static constexpr int32_t kBurstOwner = 99;

  CFlakSitesObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                CWorld* world);

  // A site number outside 0..32 is ignored.
  void SetSiteSide(int32_t site, int32_t side);
  int Execute() override;

  int32_t NumSites = kNumSites;
  std::vector<FlakSite> pSites;
  CWorld* pWorld;

 private:
  void Track(FlakSite& site, CPlaneObject& plane);
  void Fire(FlakSite& site, float now);
};
