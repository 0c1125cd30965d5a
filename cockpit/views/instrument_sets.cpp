/*
 * Holds the dial layouts as constant tables and turns their rows into devices. DialRowsOf picks
 * the rows of a family and view, and CreateDial takes one such row at a time and builds the device
 * its kind names, so the order of the rows is the order of creation. The shared template allocates
 * a dial and runs its set-up at once, which means that no dial leaves here without its values. For
 * the horizon, the time of day is first turned into a set of four colours. The tables are never
 * written, and nothing here keeps a pointer to a created device.
 */
#include "cockpit/views/instrument_sets.h"

#include <new>

#include "cockpit/instruments/auto_dir_finder_device.h"
#include "cockpit/instruments/horizon_device.h"
#include "cockpit/instruments/needle_dials.h"
#include "cockpit/instruments/turn_device.h"

namespace {

// F-86, view 0.
const DialRow kF86View0[] = {
    {DialKind::Airspeed, {183, 248, 263, 314}, {223, 281}, 1.0f, 1.0f, 0, 0},
    {DialKind::RPM, {91, 260, 171, 326}, {131, 293}, 1.0f, 0.8f, 0, 0},
    {DialKind::Altimeter, {382, 247, 462, 313}, {422, 280}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {483, 259, 563, 325}, {523, 292}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {558, 327, 632, 397}, {595, 363}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {21, 331, 95, 400}, {58, 367}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {263, 316, 363, 396}, {313, 356}, 1.0f, 1.0f, 0, 35},
};
// F-86, view 1.
const DialRow kF86View1[] = {
    {DialKind::Airspeed, {184, 102, 264, 168}, {224, 135}, 1.0f, 1.0f, 0, 0},
    {DialKind::RPM, {94, 114, 174, 180}, {134, 147}, 1.0f, 0.8f, 0, 0},
    {DialKind::Altimeter, {381, 103, 461, 169}, {421, 136}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {480, 113, 560, 179}, {520, 146}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {551, 178, 625, 248}, {588, 214}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {33, 184, 107, 254}, {70, 220}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {264, 163, 364, 253}, {314, 208}, 1.0f, 1.0f, 0, 34},
    {DialKind::Fuel, {491, 258, 565, 316}, {531, 288}, 1.0f, 1.0f, 0, 0},
    {DialKind::HydPres, {435, 330, 509, 388}, {475, 360}, 1.0f, 1.0f, 0, 0},
    {DialKind::Temp, {223, 263, 293, 323}, {278, 293}, 1.0f, 1.0f, 0, 0},
    {DialKind::Turn, {332, 260, 398, 316}, {365, 315}, 1.0f, 1.0f, 0, 0},
};
// F-51, view 0.
const DialRow kF51View0[] = {
    {DialKind::Airspeed, {187, 257, 267, 323}, {227, 290}, 1.0f, 1.0f, 1, 0},
    {DialKind::RPM, {92, 257, 172, 323}, {132, 290}, 1.0f, 1.0f, 1, 0},
    {DialKind::Altimeter, {379, 257, 459, 323}, {419, 290}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {472, 259, 552, 325}, {512, 292}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {523, 324, 597, 394}, {560, 360}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {49, 325, 123, 395}, {86, 361}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {264, 303, 364, 393}, {314, 348}, 1.0f, 1.0f, 0, 42},
};
// F-51, view 1.
const DialRow kF51View1[] = {
    {DialKind::Airspeed, {187, 110, 267, 176}, {227, 143}, 1.0f, 1.0f, 1, 0},
    {DialKind::RPM, {92, 107, 172, 173}, {132, 140}, 1.0f, 1.0f, 1, 0},
    {DialKind::Altimeter, {378, 113, 458, 179}, {418, 146}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {469, 112, 549, 178}, {509, 145}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {518, 176, 592, 246}, {555, 212}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {53, 178, 127, 248}, {90, 214}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {264, 156, 364, 246}, {314, 201}, 1.0f, 1.0f, 0, 40},
    {DialKind::Fuel, {484, 255, 558, 313}, {524, 285}, 1.0f, 1.0f, 1, 0},
    {DialKind::FuelPres, {269, 280, 294, 320}, {274, 300}, 1.0f, 1.0f, 0, 0},
    {DialKind::OilPres, {238, 280, 263, 320}, {258, 300}, 1.0f, 1.0f, 0, 0},
    {DialKind::Temp, {236, 244, 296, 284}, {266, 299}, 1.0f, 1.0f, 1, 0},
    {DialKind::Turn, {332, 255, 398, 311}, {365, 310}, 1.0f, 1.0f, 0, 0},
};
// F-80, view 0.
const DialRow kF80View0[] = {
    {DialKind::Airspeed, {183, 248, 263, 314}, {223, 281}, 1.0f, 1.0f, 0, 0},
    {DialKind::RPM, {91, 263, 171, 329}, {131, 296}, 1.0f, 0.8f, 0, 0},
    {DialKind::Altimeter, {382, 247, 462, 313}, {422, 280}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {483, 264, 563, 330}, {523, 297}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {558, 325, 632, 395}, {595, 361}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {11, 328, 85, 398}, {48, 364}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {269, 309, 369, 399}, {319, 354}, 1.0f, 1.0f, 0, 35},
};
// F-80, view 1.
const DialRow kF80View1[] = {
    {DialKind::Airspeed, {184, 102, 264, 168}, {224, 135}, 1.0f, 1.0f, 0, 0},
    {DialKind::RPM, {93, 117, 173, 183}, {133, 150}, 1.0f, 0.8f, 0, 0},
    {DialKind::Altimeter, {381, 103, 461, 169}, {421, 136}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {480, 118, 560, 184}, {520, 151}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {548, 176, 622, 246}, {585, 212}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {19, 184, 93, 254}, {56, 220}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {269, 160, 369, 250}, {319, 205}, 1.0f, 1.0f, 0, 34},
    {DialKind::Fuel, {491, 262, 565, 320}, {531, 292}, 1.0f, 1.0f, 0, 0},
    {DialKind::HydPres, {435, 330, 509, 388}, {475, 360}, 1.0f, 1.0f, 0, 0},
    {DialKind::Temp, {223, 263, 293, 323}, {278, 293}, 1.0f, 1.0f, 0, 0},
    {DialKind::Turn, {332, 260, 398, 316}, {365, 315}, 1.0f, 1.0f, 0, 0},
};
// MiG-15, view 0.
const DialRow kMiG15View0[] = {
    {DialKind::Airspeed, {183, 248, 263, 314}, {223, 281}, 1.0f, 1.0f, 0, 0},
    {DialKind::RPM, {88, 260, 168, 326}, {128, 293}, 1.0f, 0.8f, 0, 0},
    {DialKind::Altimeter, {383, 247, 463, 313}, {423, 280}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {483, 259, 563, 325}, {523, 292}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {558, 327, 632, 397}, {595, 363}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {24, 331, 98, 400}, {61, 367}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {269, 318, 369, 398}, {319, 358}, 1.0f, 1.0f, 0, 36},
};
// MiG-15, view 1.
const DialRow kMiG15View1[] = {
    {DialKind::Airspeed, {184, 102, 264, 168}, {224, 135}, 1.0f, 1.0f, 0, 0},
    {DialKind::RPM, {90, 114, 170, 180}, {130, 147}, 1.0f, 0.8f, 0, 0},
    {DialKind::Altimeter, {381, 103, 461, 169}, {421, 136}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {480, 113, 560, 179}, {520, 146}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {551, 178, 625, 248}, {588, 214}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {33, 184, 107, 254}, {70, 220}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {269, 164, 369, 254}, {319, 209}, 1.0f, 1.0f, 0, 34},
    {DialKind::Fuel, {499, 260, 573, 318}, {539, 290}, 1.0f, 1.0f, 0, 0},
    {DialKind::HydPres, {435, 330, 509, 388}, {475, 360}, 1.0f, 1.0f, 0, 0},
    {DialKind::Temp, {223, 263, 293, 323}, {278, 293}, 1.0f, 1.0f, 0, 0},
    {DialKind::Turn, {332, 260, 398, 316}, {365, 315}, 1.0f, 1.0f, 0, 0},
};
// Yak-9, view 0.
const DialRow kYak9View0[] = {
    {DialKind::Airspeed, {186, 257, 266, 323}, {226, 290}, 1.0f, 1.0f, 1, 0},
    {DialKind::RPM, {91, 257, 171, 323}, {131, 290}, 1.0f, 1.0f, 1, 0},
    {DialKind::Altimeter, {380, 257, 460, 323}, {420, 290}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {473, 259, 553, 325}, {513, 292}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {523, 325, 597, 395}, {560, 361}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {49, 323, 123, 393}, {86, 359}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {264, 303, 364, 393}, {314, 348}, 1.0f, 1.0f, 0, 42},
};
// Yak-9, view 1.
const DialRow kYak9View1[] = {
    {DialKind::Airspeed, {185, 110, 265, 176}, {225, 143}, 1.0f, 1.0f, 1, 0},
    {DialKind::RPM, {91, 110, 171, 176}, {131, 143}, 1.0f, 1.0f, 1, 0},
    {DialKind::Altimeter, {379, 113, 459, 179}, {419, 146}, 1.0f, 1.0f, 0, 0},
    {DialKind::AutoDirFinder, {470, 112, 550, 178}, {510, 145}, 1.0f, 1.0f, 0, 0},
    {DialKind::VVI, {518, 177, 592, 247}, {555, 213}, 1.0f, 1.0f, 0, 0},
    {DialKind::Gmeter, {53, 176, 127, 246}, {90, 212}, 1.0f, 1.0f, 0, 0},
    {DialKind::Horizon, {264, 156, 364, 246}, {314, 201}, 1.0f, 1.0f, 0, 40},
    {DialKind::Fuel, {503, 259, 577, 317}, {543, 289}, 1.0f, 1.0f, 1, 0},
    {DialKind::FuelPres, {269, 280, 294, 320}, {274, 300}, 1.0f, 1.0f, 0, 0},
    {DialKind::OilPres, {238, 280, 263, 320}, {258, 300}, 1.0f, 1.0f, 0, 0},
    {DialKind::Temp, {236, 244, 296, 284}, {266, 299}, 1.0f, 1.0f, 1, 0},
    {DialKind::Turn, {332, 255, 398, 311}, {365, 310}, 1.0f, 1.0f, 0, 0},
};

// One family's two dial tables. The spans only point at the arrays above, which last as long as
// the program, so two families can share a table at no cost. Each span takes its length from its
// array, so a row added to a table needs no count changed.
struct FamilyDials {
  std::span<const DialRow> main;
  std::span<const DialRow> auxiliary;
};

// In the order of CockpitFamily. The trainers share the dials of their
// fighters: the T-6 those of the F-51, the T-33 the F-80's, the Yak-18 the
// Yak-9's and the MiG-15UTI the MiG-15's.
const FamilyDials kFamilyDials[] = {
    {kF86View0, kF86View1},     {kF51View0, kF51View1},   {kF80View0, kF80View1},
    {kMiG15View0, kMiG15View1}, {kYak9View0, kYak9View1}, {kF51View0, kF51View1},
    {kF80View0, kF80View1},     {kYak9View0, kYak9View1}, {kMiG15View0, kMiG15View1},
};

// Packs the channels with red in the lowest byte: Rgb(40, 20, 12) gives 0x000C1428. Each channel
// must lie in 0 to 255, because nothing is masked and a larger red would spill into the green
// byte.
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | (green << 8) | (blue << 16); }

// The four values fill HorizonColours by position, as symbol, symbolDark, bar and pedestal, so
// their order here must follow the order of the fields.
constexpr HorizonColours kDayHorizon = {Rgb(190, 190, 190), Rgb(20, 20, 20), Rgb(170, 170, 170), Rgb(67, 67, 67)};
constexpr HorizonColours kDuskHorizon = {Rgb(160, 140, 130), Rgb(40, 20, 12), Rgb(150, 130, 120), Rgb(73, 43, 30)};
// Symbol and bar share one light red, 0x005050FF when packed, and the two darker colours have red
// alone, with green and blue at zero.
constexpr HorizonColours kNightHorizon = {Rgb(255, 80, 80), Rgb(20, 0, 0), Rgb(255, 80, 80), Rgb(54, 0, 0)};

// A new dial with its set-up done, or null when it cannot be allocated.
template <class Dial, class Configure, class... Args>
CDevice* Made(Configure configure, Args... args) {
  // Only the dial's class is named by the caller; the types of the set-up function and of the
  // constructor arguments are deduced. The arguments are passed by value, so a pointer such as the
  // world is copied, not what it points to. The nothrow form makes a failed allocation give null
  // instead of an exception.
  Dial* dial = new (std::nothrow) Dial(args...);
  // The set-up runs before this function returns, which is why callers may pass lambdas that
  // capture their own locals by reference.
  if (dial) configure(*dial);
  return dial;
}

}  // namespace

// The family is used directly as an index, so it must be one of the nine in kFamilyDials, and that
// table must keep the order of the enum. For example, the sixth entry is the T-6's and gives the
// F-51 tables, seven rows for view 0 and twelve for view 1.
std::span<const DialRow> DialRowsOf(CockpitFamily family, int32_t view) {
  if (view == 0) return kFamilyDials[int(family)].main;
  if (view == 1) return kFamilyDials[int(family)].auxiliary;
  // An empty span lets a caller loop over the result for any view without asking first whether it
  // has dials.
  return {};
}

// Maps the time of day to one of three colour sets. The values 1 and 2 share a set, and whatever
// matches neither test, negative numbers included, ends at the day colours, so every input gives a
// usable result.
HorizonColours HorizonColoursFor(int32_t timeOfDay) {
  if (timeOfDay == 1 || timeOfDay == 2) return kDuskHorizon;
  if (timeOfDay == 3) return kNightHorizon;
  return kDayHorizon;
}

// Chooses the device class by the row's kind and hands over just the columns that class takes; the
// other columns of the row are ignored, so a variant on an altimeter row would have no effect. The
// caller receives the new device as a plain pointer and must handle null.
CDevice* CreateDial(const DialRow& row, CWorld* world, int32_t timeOfDay) {
  // Both pointers lead into the row itself. The first row of the F-86's view 0 gives the rectangle
  // 183, 248, 263, 314 and the pivot 223, 281, which is the middle of that rectangle.
  const int32_t* r = row.rect;
  const int32_t* p = row.pivot;
  switch (row.kind) {
    case DialKind::Airspeed: return Made<CAirspeedDevice>([&](auto& d) { d.Setup(r, p, row.variant); });
    // The jets' tables give a length factor of 0.8 here and the propeller aircraft 1.0 with
    // variant 1, so both columns matter for this dial.
    case DialKind::RPM: return Made<CRPMDevice>([&](auto& d) { d.Setup(r, p, row.width, row.length, row.variant); });
    case DialKind::Altimeter: return Made<CAltimeterDevice>([&](auto& d) { d.Setup(r, p); });
    // The world goes to the constructor, through the template's trailing arguments, and not to
    // Setup like the other values.
    case DialKind::AutoDirFinder: return Made<CAutoDirFinderDevice>([&](auto& d) { d.Setup(r, p); }, world);
    case DialKind::VVI: return Made<CVVIDevice>([&](auto& d) { d.Setup(r, p, row.width, row.length); });
    case DialKind::Gmeter: return Made<CGmeterDevice>([&](auto& d) { d.Setup(r, p); });
    case DialKind::Horizon:
      return Made<CHorizonDevice>([&](auto& d) {
        // The colours are looked up inside the set-up function, so this happens only once the
        // device exists.
        const HorizonColours c = HorizonColoursFor(timeOfDay);
        d.Setup(r, p, row.radius, c.symbol, c.symbolDark, c.bar, c.pedestal);
      });
    case DialKind::Fuel: return Made<CFuelDevice>([&](auto& d) { d.Setup(r, p, row.variant); });
    // Only the F-86, F-80 and MiG-15 tables have this dial; the F-51 and Yak-9 have FuelPres and
    // OilPres in its place.
    case DialKind::HydPres: return Made<CHydPresDevice>([&](auto& d) { d.Setup(r, p); });
    case DialKind::FuelPres: return Made<CFuelPresDevice>([&](auto& d) { d.Setup(r, p); });
    case DialKind::OilPres: return Made<COilPresDevice>([&](auto& d) { d.Setup(r, p); });
    // The pivot need not lie inside the rectangle: the F-51's row ends at y 284 but turns about y
    // 299.
    case DialKind::Temp: return Made<CtempDevice>([&](auto& d) { d.Setup(r, p, row.variant); });
    // The pivot sits one pixel above the rectangle's bottom edge, at y 315 against 316 for the
    // F-86, and not in the middle.
    case DialKind::Turn: return Made<CTurnDevice>([&](auto& d) { d.Setup(r, p); });
  }
  // Each named kind returns from the switch, so only a value outside the enum gets here.
  return nullptr;
}
