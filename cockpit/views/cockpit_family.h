#pragma once
// The nine cockpits that the aircraft type codes are flown from, and what
// each makes of its twelve views: the art file of a view for the flight's
// time of day, where the panel sits on the 640x400 flight screen, how much of
// the art the overlay shows, and the part of the screen left to the 3D view.
//
// Views: 0 main panel, 1 auxiliary panel, 2 forward up, 3 right front,
// 4 right front up, 5 right rear, 6 rear, 7 left rear, 8 left front up,
// 9 left front, 10 right console with kneeboard, 11 right console with map.

#include <array>
#include <cstdint>
#include <string>

#include "core/aircraft_type_table.h"

enum class CockpitFamily { F86, F51, F80, MiG15, Yak9, T6, T33, Yak18, MiG15UTI };

inline constexpr int kCockpitViews = 12;
inline constexpr std::array<CockpitFamily, 9> kCockpitFamilies = {
    CockpitFamily::F86, CockpitFamily::F51, CockpitFamily::F80,   CockpitFamily::MiG15,   CockpitFamily::Yak9,
    CockpitFamily::T6,  CockpitFamily::T33, CockpitFamily::Yak18, CockpitFamily::MiG15UTI};

// The family of an aircraft type code, as its row in the type table names
// it; a code outside the table flies the default row's, the F-51 cockpit.
CockpitFamily FamilyOfType(AircraftTypeCode typeCode);

// The view's art below the ArtWork folder, such as "f86\\f86_main_dusk.bmp":
// the family's prefix, the view's suffix, "_dusk" (views 0-9) or "_dawn"
// (views 10-11) at dusk and dawn (1, 2), "_nite" at night (3), nothing by
// day and for any other time of day.
std::string ArtName(CockpitFamily family, int32_t view, int32_t timeOfDay);

struct ViewGeometry {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t ViewRect3D[4] = {0, 0, 0, 0};  // left, top, right, bottom
};

ViewGeometry GeometryOf(CockpitFamily family, int32_t view);

// A short name of the family for marks and messages ("F-86").
const char* FamilyName(CockpitFamily family);
