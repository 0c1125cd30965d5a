/*
 * Answers by table lookup which cockpit a type code uses, which art file a view loads and how the
 * view divides the screen. FamilyOfType gives the family, whose number then indexes the art, side
 * view, main view and name tables, so all of them must keep the order of CockpitFamily. Views fall
 * into three groups with their own rules: 0-1, 2-9 and 10 up.
 */
#include "cockpit/views/cockpit_family.h"

#include "core/aircraft_type_table.h"

namespace {

// Only the MiG-15UTI has a side prefix: it borrows the MiG-15's panels and brings its own art for
// views 2-9.
struct FamilyArt {
  const char* prefix;      // views 0-9
  const char* sidePrefix;  // views 2-9 when they differ from 0-1
  const char* rightSide;   // views 10-11
};

// In the order of CockpitFamily.
constexpr FamilyArt kArt[] = {
    {"f86\\f86_", nullptr, "usa_rightside"},          {"f51\\f51_", nullptr, "usa_rightside"},
    {"f80\\f80_", nullptr, "usa_rightside"},          {"mig15\\mig15_", nullptr, "ussr_rightside"},
    {"yak\\yak_", nullptr, "ussr_rightside"},         {"T6\\T6_", nullptr, "usa_rightside"},
    {"t33\\t33_", nullptr, "usa_rightside"},          {"YAK18\\YAK18_", nullptr, "ussr_rightside"},
    {"mig15\\mig15_", "miguti\\miguti_", "ussr_rightside"},
};

constexpr const char* kViewSuffix[10] = {"main", "aux", "fu", "rf", "rfu", "rr", "r", "lr", "lfu", "lf"};

constexpr const char* kFamilyNames[] = {"F-86", "F-51", "F-80", "MiG-15", "Yak-9", "T-6", "T-33", "Yak-18", "MiG-15UTI"};

// X, Y, width, height of views 2-9 per family, in the order of CockpitFamily.
constexpr int32_t kSideViews[9][8][4] = {
    {{0, 317, 640, 83}, {0, 0, 375, 400}, {0, 250, 200, 150}, {340, 200, 300, 200}, {160, 100, 320, 300},
     {0, 200, 300, 200}, {520, 328, 120, 72}, {379, 0, 261, 400}},
    {{0, 311, 640, 89}, {0, 0, 640, 400}, {0, 233, 229, 167}, {0, 233, 229, 167}, {127, 210, 385, 190},
     {411, 233, 229, 167}, {411, 233, 229, 167}, {0, 0, 640, 400}},
    {{0, 225, 640, 175}, {0, 0, 300, 400}, {0, 325, 125, 75}, {0, 220, 640, 180}, {123, 155, 395, 245},
     {0, 220, 640, 180}, {440, 225, 200, 175}, {365, 0, 275, 400}},
    {{0, 305, 640, 95}, {0, 0, 275, 400}, {0, 300, 265, 100}, {278, 200, 362, 200}, {216, 203, 208, 197},
     {0, 200, 362, 200}, {375, 300, 265, 100}, {365, 0, 275, 400}},
    {{0, 300, 640, 100}, {0, 0, 640, 400}, {0, 200, 535, 200}, {0, 207, 199, 193}, {126, 237, 387, 163},
     {440, 206, 200, 194}, {490, 300, 150, 100}, {0, 0, 640, 400}},
    {{0, 311, 640, 89}, {0, 0, 640, 400}, {0, 319, 96, 81}, {0, 239, 287, 161}, {0, 0, 640, 400},
     {353, 239, 287, 161}, {544, 319, 96, 81}, {0, 0, 640, 400}},
    {{0, 318, 640, 82}, {0, 0, 256, 400}, {0, 325, 125, 75}, {0, 195, 640, 205}, {0, 90, 640, 310},
     {0, 195, 640, 205}, {515, 325, 125, 75}, {384, 0, 256, 400}},
    {{0, 300, 640, 100}, {0, 0, 640, 400}, {0, 319, 92, 81}, {0, 187, 358, 213}, {0, 0, 640, 400},
     {282, 187, 358, 213}, {548, 319, 92, 81}, {0, 0, 640, 400}},
    {{0, 306, 640, 94}, {0, 0, 275, 400}, {0, 317, 154, 83}, {264, 260, 376, 140}, {0, 0, 640, 400},
     {0, 260, 376, 140}, {486, 317, 154, 83}, {365, 0, 275, 400}},
};

// Bottom of the 3D rectangle of views 0 and 1 per family.
constexpr int32_t kMainBottom[9][2] = {{320, 195}, {363, 237}, {296, 151}, {320, 195}, {363, 237},
                                       {363, 237}, {296, 151}, {363, 237}, {320, 195}};

// Picks the cockpit column out of each row of the shared type table, so the array follows that
// table's order and FamilyOfType can index it by row.
#define KELVO_COCKPIT_FAMILY(name, code, pilot, flightModel, cockpit, ...) CockpitFamily::cockpit,
constexpr CockpitFamily kFamilyOfType[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_COCKPIT_FAMILY)};
#undef KELVO_COCKPIT_FAMILY

const char* TimeSuffix(int32_t view, int32_t timeOfDay) {
  if (timeOfDay == 1 || timeOfDay == 2) return view >= 10 ? "_dawn" : "_dusk";
  if (timeOfDay == 3) return "_nite";
  return "";
}

}  // namespace

CockpitFamily FamilyOfType(AircraftTypeCode typeCode) { return kFamilyOfType[TypeRow(typeCode)]; }

// The MiG-15UTI at night gives "mig15\\mig15_main_nite.bmp" for view 0 and
// "miguti\\miguti_rf_nite.bmp" for view 3. Views 10 and 11 share one file per side. The view must
// not be negative, as it indexes the suffixes unchecked.
std::string ArtName(CockpitFamily family, int32_t view, int32_t timeOfDay) {
  const FamilyArt& art = kArt[int(family)];
  std::string name;
  if (view >= 10) {
    name = art.rightSide;
  } else {
    name = view >= 2 && art.sidePrefix ? art.sidePrefix : art.prefix;
    name += kViewSuffix[view];
  }
  return name + TimeSuffix(view, timeOfDay) + ".bmp";
}

ViewGeometry GeometryOf(CockpitFamily family, int32_t view) {
  ViewGeometry geometry;
  if (view >= 2 && view <= 9) {
    // The table starts at view 2, hence the subtraction. In each row Y plus Height is 400, so the
    // panel art reaches the bottom of the screen while the 3D view fills all of it behind.
    const int32_t* side = kSideViews[int(family)][view - 2];
    geometry = {side[0], side[1], side[2], side[3], {0, 0, 640, 400}};
  } else if (view >= 10) {
    // The right console covers the whole screen; the 3D rectangle has no width.
    geometry = {0, 0, 640, 400, {0, 0, 0, 1}};
  } else {
    // Only views 0 and 1 may get here, since the table has two columns. The F-51's auxiliary view
    // leaves the 3D view rows 0 to 237.
    geometry = {0, 0, 640, 400, {0, 0, 640, kMainBottom[int(family)][view]}};
  }
  return geometry;
}

const char* FamilyName(CockpitFamily family) { return kFamilyNames[int(family)]; }
