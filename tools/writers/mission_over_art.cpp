/*
 * Draws the pictures of the mission-over page, one for each way a mission or tour can end, with a
 * separate one per service where both have that end. A constant table holds the title, service
 * line and explanation of each variant. The maker turns one row into an image, and the source list
 * pairs each variant's art name with a call of that maker.
 */
#include "tools/writers/mission_over_art.h"

#include <array>

#include "career/flight_result/mission_over_page.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
// The explanation lines start at 170, 196 and 222, so a full set of three ends at 240.
constexpr int kWhyTop = 170, kWhyStep = 26, kWhyHeight = 18;

// Each outcome's title and service, and under them what brought the pilot
// there: the page shows the outcome alone, and after a death the debrief
// comments on nothing more, so the picture says what each end covers.
struct OutcomePicture {
  const char* title;
  const char* line;
  std::array<const char*, 3> why;
};
constexpr const char* kKilledWhy0 = "You went down with your aircraft: it crashed, collided";
constexpr const char* kKilledWhy1 = "or was shot down. Or your bail-out failed: no chute in time,";
constexpr const char* kKilledWhy2 = "shot under the chute, or down at sea out of reach of rescue.";
constexpr const char* kCapturedWhy0 = "You came down on the enemy's side of the front line,";
constexpr const char* kCapturedWhy1 = "under your chute or in your aircraft.";
constexpr const char* kRescuedWhy0 = "You came down on your own side of the front line,";
constexpr const char* kRescuedWhy1 = "under your chute or in your aircraft, and were picked up.";
constexpr const char* kSeaWhy0 = "You came down at sea within reach of a rescue point";
constexpr const char* kSeaWhy1 = "and were picked up.";
// The row order is the variant number, matching kMissionOverArt index for index. Rows with fewer
// than three lines leave the rest null.
constexpr OutcomePicture kOutcomePictures[kMissionOverVariants] = {
    {"Killed in Action", "US Air Force", {kKilledWhy0, kKilledWhy1, kKilledWhy2}},
    {"Killed in Action", "Soviet Air Force", {kKilledWhy0, kKilledWhy1, kKilledWhy2}},
    {"Prisoner of War", "US Air Force", {kCapturedWhy0, kCapturedWhy1}},
    {"Prisoner of War", "Soviet Air Force", {kCapturedWhy0, kCapturedWhy1}},
    {"Rescued", "Soviet Air Force", {kRescuedWhy0, kRescuedWhy1}},
    {"Rescued behind the lines", "US Air Force", {kRescuedWhy0, kRescuedWhy1}},
    {"Rescued from the sea", "US Air Force", {kSeaWhy0, kSeaWhy1}},
    {"End of Tour", "US Air Force", {}},
    {"End of Tour", "Soviet Air Force", {}},
};

}  // namespace

// The variant indexes the table unchecked, so it must lie from 0 to kMissionOverVariants - 1.
Bmp8Image MakeMissionOverPicture(int variant) {
  const OutcomePicture& picture = kOutcomePictures[variant];
  Bmp8Image image = MakeLabelledPicture(picture.title, picture.line);
  for (size_t i = 0; i < picture.why.size(); ++i) {
    // End of Tour has three null lines and shows its title and service alone.
    if (!picture.why[i]) continue;
    WriteCentred(image, 0, kWidth, kWhyTop + int(i) * kWhyStep, kWhyHeight, picture.why[i], kMenuWhite);
  }
  return image;
}

std::vector<ArchiveSource> MissionOverArtSources() {
  std::vector<ArchiveSource> sources;
  for (int v = 0; v < kMissionOverVariants; ++v) {
    // The variant is captured by value, because the loop's counter is gone once this function
    // returns.
    sources.push_back(PictureSource(kMissionOverArt[v], [v] { return MakeMissionOverPicture(v); }));
  }
  return sources;
}

}  // namespace writers
