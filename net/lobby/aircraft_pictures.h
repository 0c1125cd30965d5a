#pragma once
// The 25 aircraft pictures the lobby pages offer, each showing one aircraft
// type code. Type codes without a picture are never offered.

#include <cstdint>

inline constexpr int32_t kNumAircraftPictures = 25;
// The F-51's picture, shown for a code that has no picture.
inline constexpr int32_t kFallbackAircraftPicture = 9;

// The type code a picture 0..24 shows; the F-51's code for any other index.
int32_t PictureToType(int32_t picture);
// The picture of a type code; kFallbackAircraftPicture for a code without one.
int32_t TypeToPicture(int32_t typeCode);
// True when a picture shows this type code.
bool IsOfferedType(int32_t typeCode);
