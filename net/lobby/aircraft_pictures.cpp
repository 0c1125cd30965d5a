#include "net/lobby/aircraft_pictures.h"

#include "sim/slot_overrides.h"

// The custom-combat page offers the same pictures in the same order.
int32_t PictureToType(int32_t picture) { return GetCCombatTypeCode(picture); }

int32_t TypeToPicture(int32_t typeCode) {
  for (int32_t picture = 0; picture < kNumAircraftPictures; ++picture) {
    if (PictureToType(picture) == typeCode) return picture;
  }
  return kFallbackAircraftPicture;
}

bool IsOfferedType(int32_t typeCode) {
  return typeCode == PictureToType(kFallbackAircraftPicture) || TypeToPicture(typeCode) != kFallbackAircraftPicture;
}
