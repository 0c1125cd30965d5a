#pragma once
// The sky of a flight (world object kind 8): each frame it chooses, from the
// viewer's height against the cloud deck and the time of day, the variant
// of its dome and whether a second layer shows the cloud deck; keeps both
// over the viewer; sets ambient light, sun and fog through the world when
// its state changes; and sets the world box that culls objects to the
// dome's box, so that nothing outside the sky's extent is drawn.
//
// Positions are simulation axes (x north, y east, z down).

#include <cstdint>

#include "core/model_files.h"
#include "core/vec3.h"
#include "render/world/world_object.h"

class CSkyInstance;

class CSkyObject : public CWorldObject {
 public:
  static constexpr int32_t kSkyModelIndex = kSkyModel;

  CSkyObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
             CWorld* world, uint32_t classMask);
  ~CSkyObject() override;

  int Execute() override;

  CSkyInstance* pDome = nullptr;
  CSkyInstance* pDeck = nullptr;
  int32_t SkyState = -1;
  int32_t DeckVariant = -1;
  Vec3 DeckPosition{0, 0, 0};
  Vec3 BoxMin{0, 0, 0};
  Vec3 BoxMax{0, 0, 0};

 private:
  void MakeDeck();
  void RemoveDeck();
  // Light, fog, background and the dome's variant of a new state; 0 when
  // the background could not be set.
  int ApplyState(int32_t state);
};
