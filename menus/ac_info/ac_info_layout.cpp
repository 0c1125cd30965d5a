/*
 * Supplies the aircraft page with its fixed data: which aircraft it shows, which picture surface
 * and model file belong to each, and where its controls and their frames lie. Position carries
 * meaning throughout: a row's place in the aircraft table gives its surface number, and an item's
 * place in the item table selects its frames. Hot spots are tied to their items by name instead.
 * The shelved frames and the hot spots are computed on first use and then kept, so the references
 * and spans handed out stay valid.
 */
#include "menus/ac_info/ac_info_layout.h"

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

#include "core/model_files.h"
#include "menus/item_frames.h"

// Row i is surface i + 1, and ACInfoFrame gives picture frame i that same surface, so moving a row
// renumbers both.
constexpr ACInfoAircraft kACInfoAircraft[] = {
    {kF51TypeCode, -45, "acinfoF51.bmp"},
    {kF80TypeCode, -45, "acinfoF80.bmp"},
    {kAD4TypeCode, -55, "acinfoAD4.bmp"},
    {kF4UTypeCode, -45, "acinfoF4U.bmp"},
    {kF86TypeCode, -45, "acinfoF86.bmp"},
    {kMig15TypeCode, -45, "acinfoMIG.bmp", kMig15BrownModel},
    {kF9FTypeCode, -45, "acinfoF9F.bmp"},
    {kYak9TypeCode, -45, "acinfoYAK.bmp"},
    {kB26TypeCode, -65, "acinfoB26.bmp"},
    {kF82TypeCode, -65, "acinfoF82.bmp"},
    {kF94TypeCode, -45, "acinfoF94.bmp"},
    {kF84TypeCode, -45, "acinfoF84.bmp"},
    {kF3DTypeCode, -55, "acinfoF3D2.bmp"},
    {kF2HTypeCode, -45, "acinfoF2H.bmp"},
    {kF7FTypeCode, -55, "acinfoF7F.bmp"},
    {kB29TypeCode, -95, "acinfoB29.bmp"},
    {kC54TypeCode, -95, "acinfoC54.bmp"},
    {kC119TypeCode, -95, "acinfoC119.bmp"},
    {kIL10TypeCode, -45, "acinfoIL10.bmp"},
    {kLa7TypeCode, -45, "acinfoLA7.bmp"},
    {kPo2TypeCode, -45, "acinfoPO2.bmp"},
    {kRB45TypeCode, -85, "acinfoRB45C.bmp"},
    {kPBM5TypeCode, -85, "acinfoPBM5.bmp"},
    {kTu2TypeCode, -55, "acinfoTU2.bmp"},
    {kT6TypeCode, -45, "acinfoT6.bmp"},
};

// The page shows every type custom combat offers, once: a type the type
// table offers without its row here, or a row of a type it does not offer,
// does not compile.
static_assert(std::size(kACInfoAircraft) == size_t(kACInfoCodes));
// The size check alone would pass a table with one type twice and another left out; counting the
// rows of each type catches that.
static_assert([] {
  for (const AircraftTypeCode code : kTypeCodes) {
    const bool offered = AircraftTypeEntry(code).Picture != kNotOffered;
    int32_t rows = 0;
    for (const ACInfoAircraft& aircraft : kACInfoAircraft) rows += aircraft.TypeCode == code ? 1 : 0;
    if (rows != (offered ? 1 : 0)) return false;
  }
  return true;
}(), "the aircraft-info page shows each offered type once");

namespace {

// The models the viewer shows besides its aircraft's: the trainers and the
// MiG-15's other liveries.
constexpr int32_t kExtraModels[] = {AircraftTypeEntry(kT33TypeCode).ModelIndex,
                                    AircraftTypeEntry(kYak18TypeCode).ModelIndex,
                                    AircraftTypeEntry(kMig15UtiTypeCode).ModelIndex, kMig15GreenModel, kMig15GreyModel};

// Compares the model a row really shows, so for the MiG-15 the brown livery counts and not its
// type's own model index.
bool ShowsModel(int32_t modelIndex) {
  for (const ACInfoAircraft& aircraft : kACInfoAircraft) {
    if (aircraft.ModelIndex() == modelIndex) return true;
  }
  for (int32_t model : kExtraModels) {
    if (model == modelIndex) return true;
  }
  return false;
}

// Indices into kItems, which must move with its rows.
constexpr int32_t kConfirm = 0, kPicture = 7, kText = 8;
constexpr int32_t kFlashMs = 200;

// The knobs have as many frames as BuildSpots gives them positions: 5 for pitch, 5 for distance
// and 8 for heading. The hot spots repeat these item names, so a rename has to be made in both
// places.
constexpr PlacedItem kItems[kACInfoItems] = {
    {"confirm", 7, {134, 379}, 42, 72, 100, 0},
    {"pitch knob", 5, {10, 184}, 66, 68, 0, 0},
    {"distance knob", 5, {174, 183}, 66, 70, 0, 0},
    {"heading knob", 8, {90, 183}, 70, 70, 0, 0},
    {"reset button", 2, {24, 270}, 40, 28, kFlashMs, 0},
    {"auto button", 2, {133, 270}, 40, 28, 0, 0},
    {"previous", 2, {10, 403}, 100, 18, 0, 1},
    {"ac pic", kACInfoPictures, {278, 33}, 0, 0, 0, 0, 1},
    {"ac text", kACInfoPictures, {228, 299}, 0, 0, 0, 0, 1},
    {"main", 2, {10, 427}, 100, 18, 0, 1},
    {"setup", 2, {10, 446}, 100, 18, 0, 1},
    {"ac prev", 2, {26, 330}, 44, 28, kFlashMs, 0},
    {"ac next", 2, {80, 328}, 44, 30, kFlashMs, 0},
    {"ac list", 2, {134, 330}, 38, 28, kFlashMs, 0},
};

// The confirm frames have their own place in the page art.
const std::vector<std::vector<LayoutRect>>& ShelvedFrames() {
  static const std::vector<std::vector<LayoutRect>> frames = [] {
    std::array<ItemFrameSize, kACInfoItems> sizes{};
    for (size_t i = 0; i < sizes.size(); ++i) {
      // A zero size stands in for the confirm frames, which ACInfoFrame places itself; keeping the
      // entry leaves each array index equal to its item index.
      const bool own = int32_t(i) == kConfirm;
      sizes[i] = {kItems[i].NumFrames, own ? 0 : kItems[i].Width, own ? 0 : kItems[i].Height};
    }
    return ShelveItemFrames(sizes, kVisiblePageHeight);
  }();
  return frames;
}

constexpr double kKnobRadius = 34.0;

// Screen y grows downward, so the sine is subtracted: 90 degrees from centre (43, 218) gives (43,
// 184).
LayoutPoint OnCircle(LayoutPoint centre, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {centre.x + int32_t(std::lround(kKnobRadius * std::cos(a))),
          centre.y - int32_t(std::lround(kKnobRadius * std::sin(a)))};
}

// The triangle from the centre to the arc of `width` degrees about `degrees`
// (counted anticlockwise from the right), corners clockwise on the screen.
PolygonSpot KnobSpot(const char* name, const char* item, LayoutPoint centre, double degrees, double width) {
  // The larger angle comes first, which makes the corners run clockwise. For the top pitch
  // position, 90 degrees with width 45, they are (43, 218), (30, 187) and (56, 187).
  return {name, item, 0, 3, {centre, OnCircle(centre, degrees + width / 2), OnCircle(centre, degrees - width / 2), {}}};
}

// Pitch positions from the top down the right side (90 to -90 degrees),
// distance positions from the left over the top, heading like a compass.
std::array<PolygonSpot, kACInfoSpots> BuildSpots() {
  // Pitch fills 0 to 4, distance 5 to 9, heading 10 to 17 and the rectangles 18 to 26. The width
  // equals the 45 degree step, so neighbouring triangles of a knob meet without a gap.
  std::array<PolygonSpot, kACInfoSpots> s{};
  for (int k = 0; k < 5; ++k) {
    s[size_t(k)] = KnobSpot("pitch", "pitch knob", kPitchKnobCentre, 90.0 - 45.0 * k, 45.0);
    s[size_t(5 + k)] = KnobSpot("distance", "distance knob", kDistanceKnobCentre, 180.0 - 45.0 * k, 45.0);
  }
  for (int k = 0; k < 8; ++k) s[size_t(10 + k)] = KnobSpot("heading", "heading knob", kHeadingKnobCentre, 90.0 - 45.0 * k, 45.0);
  s[18] = RectSpot("reset", "reset button", 21, 273, 64, 299);
  s[19] = RectSpot("auto", "auto button", 133, 273, 173, 299);
  s[20] = RectSpot("previous", "previous", 13, 407, 110, 426);
  s[21] = RectSpot("main", "main", 13, 426, 110, 445, 104);
  s[22] = RectSpot("setup", "setup", 13, 445, 110, 465, 70);
  s[23] = RectSpot("ac prev box", "ac prev", 24, 329, 72, 360);
  s[24] = RectSpot("ac next box", "ac next", 72, 329, 127, 360);
  s[25] = RectSpot("ac list box", "ac list", 127, 329, 174, 360, 16);
  s[26] = RectSpot("confirm", "confirm", 123, 367, 196, 473);
  return s;
}

}  // namespace

const char* ACInfoSurfaceName(int32_t surface) {
  // Surfaces count from 1 and rows from 0; 26 is the empty picture, and 0 or a number past 26
  // gives null.
  if (surface >= 1 && surface <= kACInfoCodes) return kACInfoAircraft[surface - 1].Surface;
  return surface == kACInfoPictures ? kACInfoEmptySurface : nullptr;
}

const char* ACInfoModelFile(int32_t modelIndex) { return ShowsModel(modelIndex) ? ModelFileName(modelIndex) : nullptr; }

std::span<const PlacedItem> ACInfoItems() { return kItems; }

PlacedFrame ACInfoFrame(int32_t item, int32_t frame) {
  // Seven frames of 42 by 72 lie side by side, 44 apart: frame 2 spans x 231 to 273.
  if (item == kConfirm) return {0, {143 + 44 * frame, 837, 185 + 44 * frame, 909}};
  // Surface 0 is the page art, so aircraft surfaces start at frame + 1, and the last frame, 25,
  // reaches the empty picture.
  if (item == kPicture) return {frame + 1, kACInfoPictureRect};
  if (item == kText) return {frame + 1, kACInfoTextRect};
  // Neither index is checked here: item must be a row of kItems and frame below its NumFrames.
  return {0, ShelvedFrames()[size_t(item)][size_t(frame)]};
}

std::span<const PolygonSpot> ACInfoSpots() {
  static const std::array<PolygonSpot, kACInfoSpots> spots = BuildSpots();
  return spots;
}
