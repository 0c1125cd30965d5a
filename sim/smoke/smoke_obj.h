#pragma once
// A smoke or dust puff, or a smoke column: a world object of kind 0x20 drawn
// with the smoke model (103). Its creator sets the position, the axes and,
// as needed, the start delay, the size and the trail values. This one shows
// its model where it was put for the frame it was made in and then asks for
// its own deletion.

#include <cstdint>

#include "render/world/world_object.h"

class CSmokeObj : public CWorldObject {
 public:
  static constexpr int32_t kModelIndex = 103;
  static constexpr int32_t kNumTrailSlots = 8;

  CSmokeObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle, CWorld* world,
            int32_t type);

  int Execute() override;

  int32_t Type;            // 0-2 aircraft trails, 3 small puff, 4 column
  int32_t TrailSlot = 0;   // entry of NewestPuff this puff may head
  int32_t TrailValue = 0;  // set by the creating aircraft
  float fAge = 0;
  float fStartDelay = 0;
  float fSize = 1.0f;
};

// The newest puff of each trail, written by the puffs' creators.
extern CSmokeObj* NewestPuff[CSmokeObj::kNumTrailSlots];
