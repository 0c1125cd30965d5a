#pragma once
// A ship at its fixed place of the map (world object of kind 0x200, drawn
// with the model whose index is its kind). It never moves. Hits add damage;
// beyond half its strength it burns and smokes, beyond its strength it shows
// its sunk variant and burns out. Each hit that leaves the damage at or
// above the strength reports the ship destroyed to the mission director.
//
// Positions are in simulation axes (x north, y east, z down, feet); the
// hull lies along north.

#include <cstdint>

#include "core/aircraft_type_table.h"
#include "core/vec3.h"
#include "render/world/world_object.h"

class CModelInstance;

class CShipObj : public CWorldObject {
 public:
  static constexpr int32_t kMaxSegments = 20;
  // The model indices of the three ships' type rows, under which the flight
  // builder loads them, and which are also their kinds.
  static constexpr int32_t kValleyForge = AircraftTypeEntry(kValleyForgeTypeCode).ModelIndex;
  static constexpr int32_t kHeloScow = AircraftTypeEntry(kHeloScowTypeCode).ModelIndex;
  static constexpr int32_t kEverston = AircraftTypeEntry(kEverstonTypeCode).ModelIndex;

  // `ignored` is kept for the builder's argument order.
  CShipObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle, CWorld* world,
           int32_t ignored, int32_t shipKind);

  int Execute() override;
  int CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
               int32_t damage) override;

  int32_t bBurning = 0;
  int32_t ShipId = 0;    // 500..504: the victim id of its kill, never a shooter it can be hit by
  int32_t ShipKind = 0;  // 31..35
  float Strength = 0;
  float Damage = 0;
  Vec3 HalfSize{50, 50, 50};  // half extents of one hull segment along the ship's axes
  float Length = 0;
  float SegmentOffsets[kMaxSegments] = {};  // along the ship's first axis from its position
  int32_t NumSegments = 0;
  int32_t bSunk = 0;
  Vec3 HitPoint{0, 0, 0};

 private:
  // The base's visual as the model instance it is for a ship model.
  CModelInstance* ShipModel() const;
  void StartFire();
  void Sink();
};
