#pragma once
// A bullet or shell, a released store or a blast: a world object of kind
// 0x10 drawn with the ordnance model (102). Its creator sets the position,
// the axes, the flight velocity and the owner after construction. This one
// stays in place for the frame it was made in and then asks for its own
// deletion.

#include <cstdint>

#include "core/vec3.h"
#include "render/world/world_object.h"

class COrdnanceObj : public CWorldObject {
 public:
  static constexpr int32_t kModelIndex = 102;

  COrdnanceObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CWorld* world, int32_t kind);

  int Execute() override;

  int32_t Kind;               // 0 machine gun ... 80 bomb, 200 blast
  Vec3 vFlightVel{0, 0, 0};   // ft/s, world axes
  int32_t Owner = -1;         // the shooter's id
  float fAge = 0;             // seconds since construction
  float fEffectScale = 1.0f;  // size of an explosion or fire effect
};
