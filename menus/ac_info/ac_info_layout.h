#pragma once
// The aircraft information page (10): its 25 aircraft with the model each
// shows and the camera's base distance, the models the viewer accepts, and
// where the page's controls are: 14 items (frames shelved in the page art
// below row 480, the "confirm" frames at their own place, the picture and
// text of the shown aircraft from its associated surface) and 27 hot spots,
// the knob positions being triangles about each knob's centre. The page
// definition and the art writer read it.

#include <cstdint>
#include <span>

#include "core/aircraft_type_table.h"
#include "menus/custom_combat/aircraft_choices.h"
#include "menus/placed_controls.h"

inline constexpr const char* kACInfoArt = "acinfo.bmp";
inline constexpr int32_t kACInfoArtHeight = 960;
inline constexpr int32_t kACInfoCodes = kNumAircraftChoices;  // the aircraft custom combat offers
inline constexpr int32_t kACInfoPictures = kACInfoCodes + 1;  // one per aircraft and an empty one
inline constexpr int32_t kACInfoItems = 14;
inline constexpr int32_t kACInfoSpots = 27;
// The model's window on the page, drawn in the art's key colour.
inline constexpr LayoutRect kACInfoWindow = {30, 35, 222, 179};
inline constexpr int32_t kACInfoKeyRed = 255, kACInfoKeyGreen = 0, kACInfoKeyBlue = 247;
// Where the picture and the text lie in an aircraft's surface.
inline constexpr LayoutRect kACInfoPictureRect = {0, 146, 329, 355};
inline constexpr LayoutRect kACInfoTextRect = {0, 0, 379, 145};
inline constexpr int32_t kACInfoSurfaceWidth = 380, kACInfoSurfaceHeight = 356;

// An aircraft the page shows: its type's row names it and gives its model,
// but for a livery of its own (the MiG-15's brown).
inline constexpr int32_t kTypesOwnModel = -1;
struct ACInfoAircraft {
  AircraftTypeCode TypeCode;
  float BaseDistance;
  const char* Surface;  // picture and text
  int32_t Livery = kTypesOwnModel;

  const char* Name() const { return AircraftTypeEntry(TypeCode).Name; }
  // The name its row of the all-aircraft list answers with.
  const char* SpotName() const { return ChoiceSpotName(AircraftTypeEntry(TypeCode).Picture); }
  int32_t ModelIndex() const { return Livery == kTypesOwnModel ? AircraftTypeEntry(TypeCode).ModelIndex : Livery; }
};
extern const ACInfoAircraft kACInfoAircraft[kACInfoCodes];  // one row per offered type
// The last associated surface: the page's empty picture.
inline constexpr const char* kACInfoEmptySurface = "acinfoNOT.bmp";
const char* ACInfoSurfaceName(int32_t surface);  // 1..26

// The model file the viewer loads for a model index; null for an index it
// does not show.
const char* ACInfoModelFile(int32_t modelIndex);

std::span<const PlacedItem> ACInfoItems();
// Frame `frame` of item `item`: in the page art, or in the aircraft's
// surface (frame + 1).
PlacedFrame ACInfoFrame(int32_t item, int32_t frame);

std::span<const PolygonSpot> ACInfoSpots();
// The knobs' centres.
inline constexpr LayoutPoint kPitchKnobCentre = {43, 218};
inline constexpr LayoutPoint kDistanceKnobCentre = {207, 218};
inline constexpr LayoutPoint kHeadingKnobCentre = {125, 218};
