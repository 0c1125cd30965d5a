/*
 * Both starters build an effect object on the maker's game, execute list, post office and game
 * handle, then fill in the fields its constructor does not take and return the raw pointer.
 */
#include "sim/effects/effect_starts.h"

#include <cstring>

#include "sim/ordnance/ordnance_obj.h"
#include "sim/smoke/smoke_obj.h"

COrdnanceObj* StartOrdnanceEffect(const CProcessObj& maker, CWorld* world, int32_t kind, const Vec3& at,
                                  const float (&orient)[3][3], const Vec3& velocity, int32_t owner, float scale) {
  auto* effect = new COrdnanceObj(maker.pGame, maker.pExecuteList, maker.pPostOffice, maker.pGameHandle, world, kind);
  effect->vPosition = at;
  std::memcpy(effect->mOrient, orient, sizeof effect->mOrient);
  effect->vFlightVel = velocity;
  effect->Owner = owner;
  effect->fEffectScale = scale;
  return effect;
}

CSmokeObj* StartSmokeColumn(const CProcessObj& maker, CWorld* world, const Vec3& at, float startDelay, float size) {
  auto* smoke =
      new CSmokeObj(maker.pGame, maker.pExecuteList, maker.pPostOffice, maker.pGameHandle, world, kSmokeColumn);
  smoke->vPosition = at;
  // Only the diagonal is written, so the axes are level only if the constructor leaves the other
  // six elements at zero.
  smoke->mOrient[0][0] = smoke->mOrient[1][1] = smoke->mOrient[2][2] = 1;
  smoke->TrailSlot = 0;
  smoke->fStartDelay = startDelay;
  smoke->fSize = size;
  return smoke;
}
