/*
 * Searches the world's object list from its head for a human-flown aircraft; a null world gives
 * null.
 */
#include "sim/plane/plane_world.h"

#include "render/world/world.h"
#include "sim/plane/plane_object.h"

CPlaneObject* HumanPlaneOf(const CWorld* world) {
  if (!world) return nullptr;
  for (auto* node = world->Objects.pHead; node; node = node->pNext) {
    CWorldObject* object = node->pItem;
    // The kind test makes the downcast valid.
    if ((object->nKind & kKindAircraft) && object->bHuman) return static_cast<CPlaneObject*>(object);
  }
  return nullptr;
}
