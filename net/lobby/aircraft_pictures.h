#pragma once
// The 25 aircraft pictures the lobby pages offer (the custom-combat page's,
// in the same order), each showing the aircraft type whose row in the type
// table names it. Type codes without a picture are never offered.

#include <cstdint>

#include "core/aircraft_type_table.h"
#include "menus/custom_combat/aircraft_choices.h"

// The F-51's picture, shown for a code that has no picture.
inline constexpr int32_t kFallbackAircraftPicture = AircraftTypeEntry(kF51TypeCode).Picture;

// The type code a picture 0..24 shows; the F-51's code for any other index.
AircraftTypeCode PictureToType(int32_t picture);
// The picture of a type code; kFallbackAircraftPicture for a code without one.
int32_t TypeToPicture(AircraftTypeCode typeCode);
// True when a picture shows this type code.
bool IsOfferedType(AircraftTypeCode typeCode);
// The picture of row 0..4 of the personal aircraft list (F-51, F-80, F-86,
// Yak-9, MiG-15); the F-51's for any other row.
int32_t PersonalIndexToPicture(int32_t row);
inline constexpr int32_t kNumPersonalAircraft = kNumPersonalChoices;
// The picture of row 0..24 of the all-aircraft list; -1 for another row.
int32_t AllListRowToPicture(int32_t row);
