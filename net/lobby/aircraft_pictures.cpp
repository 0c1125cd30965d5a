#include "net/lobby/aircraft_pictures.h"

#include "menus/custom_combat/aircraft_choices.h"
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

int32_t PersonalIndexToPicture(int32_t row) {
  const int32_t choice = ChoiceOfPersonalRow(row);
  return choice >= 0 ? choice : kFallbackAircraftPicture;
}

int32_t AllListRowToPicture(int32_t row) { return ChoiceOfAllListRow(row); }
