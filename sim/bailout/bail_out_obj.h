#pragma once
// A crew member who has left an aircraft: a world object of kind 0x80 drawn
// with the bail-out pilot model (330), made at the aircraft it left. This
// one appears at the aircraft's position for the frame it was made in and
// then asks for its own deletion.

#include <cstdint>

#include "render/world/world_object.h"

class CPlaneObject;

class CBailOutObj : public CWorldObject {
 public:
  static constexpr int32_t kModelIndex = 330;

  // scripted is the aircraft's BailOutKind: 1 for a scripted bail-out.
  CBailOutObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
              CWorld* world, uint32_t classMask, CPlaneObject* aircraft, int32_t scripted);

  int Execute() override;

  CPlaneObject* pAircraft;
  int32_t BailOutKind;
};
