#include "tools/writers/mission_over_art.h"

#include "career/flight_result/mission_over_page.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

struct OutcomePicture {
  const char* title;
  const char* line;
};
constexpr OutcomePicture kOutcomePictures[kMissionOverVariants] = {
    {"Killed in Action", "US Air Force"},      {"Killed in Action", "Soviet Air Force"},
    {"Prisoner of War", "US Air Force"},       {"Prisoner of War", "Soviet Air Force"},
    {"Rescued", "Soviet Air Force"},           {"Rescued behind the lines", "US Air Force"},
    {"Rescued from the sea", "US Air Force"},  {"End of Tour", "US Air Force"},
    {"End of Tour", "Soviet Air Force"},
};

}  // namespace

Bmp8Image MakeMissionOverPicture(int variant) {
  const OutcomePicture& picture = kOutcomePictures[variant];
  return MakeLabelledPicture(picture.title, picture.line);
}

std::vector<ArchiveSource> MissionOverArtSources() {
  std::vector<ArchiveSource> sources;
  for (int v = 0; v < kMissionOverVariants; ++v) {
    sources.push_back(PictureSource(kMissionOverArt[v], [v] { return MakeMissionOverPicture(v); }));
  }
  return sources;
}

}  // namespace writers
