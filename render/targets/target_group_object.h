#pragma once
// The ground targets of a flight: every target group of the targets
// database, held by one world object (kind 4). It reads the database body,
// answers the hit tests of projectiles and crashing aircraft, adds blast
// damage, shows destroyed targets in their destroyed shape and reports each
// kill to the mission director.
//
// Positions are in simulation axes (x north, y east, z down, feet).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/vec3.h"
#include "render/world/world_object.h"

class CTargetGroupInstance;
class ModelStream;

struct CTarget {
  int32_t id = 0;        // within the group
  int32_t globalId = 0;  // id + group number x 1000
  int32_t type = 0;
  int32_t entryId = 0;   // in the group's visual
  int32_t state = 0;     // 0 intact, 1 destroyed
  int32_t flags = 0;     // bit 1: drawn first, never hit directly
  Vec3 offset{0, 0, 0};
  Vec3 boxMin{0, 0, 0};  // absolute
  Vec3 boxMax{0, 0, 0};
  Vec3 centre{0, 0, 0};
  int32_t strength = 0;
  int32_t damage = 0;
  Vec3 worldPosition{0, 0, 0};  // group position + offset
  float effectScale = 1.0f;
};

struct CTargetGroup {
  // Removes the visual from the world's target list.
  ~CTargetGroup();

  CTargetGroupInstance* pVisual = nullptr;
  std::vector<CTarget> targets;
  Vec3 position{0, 0, 0};
  CWorld* pWorld = nullptr;
  int32_t groupNumber = 0;
  int32_t modelIndex = 0;
  Vec3 boxMin{0, 0, 0};  // every target's box, 500 ft wider on all sides
  Vec3 boxMax{0, 0, 0};
};

class CTargetGroupObject : public CWorldObject {
 public:
  // Target models are the world's models from this index on.
  static constexpr int32_t kFirstModelIndex = 200;
  // The killer id of the explosions of destroyed targets.
  static constexpr int32_t kExplosionOwner = 99;
  static constexpr int32_t kTargetFlagDrawFirst = 2;

  // Starts the smoke column and the explosion of a target just destroyed;
  // the simulation, which owns those effects, installs it.
  using DestroyedEffects = void (*)(CTargetGroupObject& object, const CTarget& target);
  static DestroyedEffects StartDestroyedEffects;

  CTargetGroupObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                     CWorld* world, uint32_t classMask);
  ~CTargetGroupObject() override;

  int Execute() override { return 1; }
  // Reads the targets database after its "TDB" tag: loads the target models
  // and builds every group. 1 on success; 0 after reporting why.
  int ReadTargets(ModelStream& stream);
  // 1 when the path from previousPoint to currentPoint ran into a target;
  // every target near the impact (direct or on the ground) takes damage.
  int CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
               int32_t damage) override;

  std::vector<std::unique_ptr<CTargetGroup>> Groups;

 private:
  int ReadGroup(ModelStream& stream, CTargetGroup& group, int32_t defaultStrength);
  void AddDamage(CTargetGroup& group, CTarget& target, float damage, int32_t shooter);
};
