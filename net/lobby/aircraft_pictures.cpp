/*
 * Maps aircraft type codes and list rows to picture numbers, and pictures to codes, by table
 * lookup.
 */
#include "net/lobby/aircraft_pictures.h"

AircraftTypeCode PictureToType(int32_t picture) { return TypeCodeOfPicture(picture); }

bool IsOfferedType(AircraftTypeCode typeCode) {
  // The comparison comes first, so the table is read only for a code that ValidTypeCode leaves
  // unchanged.
  return typeCode == ValidTypeCode(typeCode) && AircraftTypeEntry(typeCode).Picture != kNotOffered;
}

int32_t TypeToPicture(AircraftTypeCode typeCode) {
  return IsOfferedType(typeCode) ? AircraftTypeEntry(typeCode).Picture : kFallbackAircraftPicture;
}

int32_t PersonalIndexToPicture(int32_t row) {
  const int32_t choice = ChoiceOfPersonalRow(row);
  return choice >= 0 ? choice : kFallbackAircraftPicture;
}

int32_t AllListRowToPicture(int32_t row) { return ChoiceOfAllListRow(row); }
