#include "career/pages/mission_pictures.h"

namespace {

constexpr int32_t kUsafFirstFrame[] = {0, 8, 15};
constexpr int32_t kUsafMissions[] = {8, 7, 10};
constexpr int32_t kRusMissionsPerTour = 10;

constexpr ReconRow kUsafRecon[] = {
    {0, 1, kNoPicture}, {0, 2, 0}, {0, 6, 1}, {0, 8, 2}, {1, 4, 3}, {1, 5, 4}, {1, 7, 5}, {2, 1, 7}, {2, 8, 6},
};
constexpr ReconRow kRusRecon[] = {
    {0, 2, kNoPicture}, {0, 4, 0}, {0, 5, 1}, {0, 7, 2}, {1, 8, 3},
};

}  // namespace

int32_t UsafMissionFrame(int32_t tour, int32_t mission) {
  if (tour < 0 || tour > 2 || mission < 1 || mission > kUsafMissions[tour]) return kNoPicture;
  return kUsafFirstFrame[tour] + mission - 1;
}

int32_t RusMissionFrame(int32_t tour, int32_t mission) {
  if (tour < 0 || tour > 1 || mission < 1 || mission > kRusMissionsPerTour) return kNoPicture;
  return tour * kRusMissionsPerTour + mission - 1;
}

TourMission UsafFrameMission(int32_t frame) {
  for (int32_t tour = 2; tour >= 0; --tour) {
    if (frame >= kUsafFirstFrame[tour]) return {tour, frame - kUsafFirstFrame[tour] + 1};
  }
  return {0, 1};
}

TourMission RusFrameMission(int32_t frame) { return {frame / kRusMissionsPerTour, frame % kRusMissionsPerTour + 1}; }

std::span<const ReconRow> UsafReconPhotos() { return kUsafRecon; }

std::span<const ReconRow> RusReconPhotos() { return kRusRecon; }

const ReconRow* FindReconRow(std::span<const ReconRow> table, int32_t tour, int32_t mission) {
  for (const ReconRow& row : table) {
    if (row.Tour == tour && row.Mission == mission) return &row;
  }
  return nullptr;
}
