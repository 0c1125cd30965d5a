#pragma once
// The base of every object placed in the 3D world: aircraft, ships, the
// target-group holder, the sky, ordnance, smoke, bail-out pilots and the
// aircraft information page's model. A process (id 4) with a serial object
// number, a node in the world's object list, the visual instance of its
// model (kept in one of the world's render lists), the fields the camera
// follows it by, and the network state block and camera fields of the
// aircraft.
//
// World coordinates are simulation axes: x north, y east, z down, feet.

#include <cstdint>

#include "core/aircraft_type_table.h"
#include "core/process.h"
#include "core/vec3.h"
#include "render/world/world_list.h"

class CVisualInstance;
class CWorld;

// Kind bits of world objects.
enum WorldObjectKind : int32_t {
  kKindAircraft = 0x1,
  kKindTargetGroups = 0x4,
  kKindSky = 0x8,
  kKindOrdnance = 0x10,
  kKindSmoke = 0x20,
  kKindBailOut = 0x80,
  kKindAircraftInfo = 0x100,
  kKindShip = 0x200,
};

class CWorldObject : public CProcessObj {
 public:

  CWorldObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CWorld* world, int32_t kind, int32_t modelIndex, int32_t renderList, uint32_t classMask);
  // Removes the visual from its render list and the object from the world's
  // object list; the world must outlive its objects.
  ~CWorldObject() override;

  // Reads and ignores every message of the inbox.
  int Execute() override;
  // Hit test of a moving object that went from previousPoint to currentPoint
  // this frame; 1 means hit. The base cannot be hit.
  virtual int CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
                       int32_t damage);

  void SetViewDistance(float distance) { fViewDistance = distance; }

  // The counter of object numbers: starts at 0 and is never reset.
  static int32_t NextObjectNumber;

  WorldListNode<CWorldObject>* pWorldNode = nullptr;
  CVisualInstance* pVisual = nullptr;
  Vec3 vEyeOffset{0, 0, 0};
  float fViewDistance = 0;
  // Low byte the view number, high byte the family (0 external, 1 cockpit).
  int16_t ViewMode = 0;
  CWorldObject* pViewTarget = nullptr;
  int32_t nRenderList;
  int32_t nKind;
  int32_t nModelIndex;
  CWorld* pWorld;
  // Rows: the object's nose (x), right (y) and down (z) axes in world axes.
  float mOrient[3][3] = {};
  int32_t HalfExtent[6] = {};
  int32_t bHasVisual = 0;
  Vec3 vPosition{0, 0, 0};
  double vPositionD[3] = {};
  Vec3 vVelocity{0, 0, 0};
  int32_t nObjectNumber;
  int32_t bLocal = 0;
  // The network state block of aircraft.
  double NetLastPosX = -1000000.0;
  double NetLastPosY = -1000000.0;
  float NetLastPosZ = -20000.0f;
  Vec3 NetBodyVelocity{0, 0, 0};
  Vec3 NetBodyAccel{0, 0, 0};
  Vec3 NetXAxis{1, 0, 0};
  Vec3 NetYAxis{0, 1, 0};
  Vec3 NetRates{0.01f, 0, 0};
  float NetStateTime = 0;
  float NetExtrapolatedTo = 0;
  int32_t LastHitBy = -1;
  // Aircraft state the camera reads of a tracked aircraft; the aircraft
  // keeps it, other objects leave it alone.
  float fHeightAboveGround = 0;  // feet above the ground under the object
  AircraftTypeCode nAircraftType = kF86TypeCode;
  int32_t bHuman = 0;            // the human pilot's aircraft
};
