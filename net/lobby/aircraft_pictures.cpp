#include "net/lobby/aircraft_pictures.h"

int32_t PictureToType(int32_t picture) { return TypeCodeOfPicture(picture); }

bool IsOfferedType(int32_t typeCode) {
  return typeCode >= 0 && typeCode < kNumTypeCodes && kAircraftTypes[typeCode].Picture != kNotOffered;
}

int32_t TypeToPicture(int32_t typeCode) {
  return IsOfferedType(typeCode) ? kAircraftTypes[typeCode].Picture : kFallbackAircraftPicture;
}

int32_t PersonalIndexToPicture(int32_t row) {
  const int32_t choice = ChoiceOfPersonalRow(row);
  return choice >= 0 ? choice : kFallbackAircraftPicture;
}

int32_t AllListRowToPicture(int32_t row) { return ChoiceOfAllListRow(row); }
