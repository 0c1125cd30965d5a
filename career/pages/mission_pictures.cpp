/*
 * Converts between a career mission and its picture frame, and holds the tables of recon photos.
 * Frames run through a service's tours without gaps, so MissionFrame adds the missions of the
 * earlier tours and FrameMission reverses that.
 */
#include "career/pages/mission_pictures.h"

namespace {

constexpr TourIndex T0 = kFirstTour, T1 = TourOfNumber(1), T2 = TourOfNumber(2);

// Frames don't follow the row order: the last tour's mission 1 has frame 7 and mission 8 has frame
// 6. Look them up, don't count rows.
constexpr ReconRow kUsafRecon[] = {
    {T0, 1, kNoPicture}, {T0, 2, 0}, {T0, 6, 1}, {T0, 8, 2}, {T1, 4, 3},
    {T1, 5, 4},          {T1, 7, 5}, {T2, 1, 7}, {T2, 8, 6},
};
constexpr ReconRow kRusRecon[] = {
    {T0, 2, kNoPicture}, {T0, 4, 0}, {T0, 5, 1}, {T0, 7, 2}, {T1, 8, 3},
};

int32_t MissionFrame(ServiceId service, TourIndex tour, int32_t mission) {
  // The tour is checked first, so CareerTour is asked only about a tour the service has.
  if (!IsCareerTour(service, tour) || mission < 1 || mission > CareerTour(service, tour).Missions) return kNoPicture;
  return MissionsBeforeTour(service, tour) + mission - 1;
}

TourMission FrameMission(ServiceId service, int32_t frame) {
  // Goes from the last tour down and stops at the first one starting at or before the frame. With
  // 8 and 7 missions in the first two US tours, frame 9 is below 15 but not below 8, so it is
  // mission 2 of the second tour.
  for (TourIndex tour = LastTour(service); tour >= kFirstTour; tour = TourOfNumber(TourNumber(tour) - 1)) {
    const int32_t first = MissionsBeforeTour(service, tour);
    if (frame >= first) return {tour, frame - first + 1};
  }
  // Reached for a negative frame, such as kNoPicture.
  return {kFirstTour, 1};
}

}  // namespace

int32_t UsafMissionFrame(TourIndex tour, int32_t mission) { return MissionFrame(kAirForceService, tour, mission); }

int32_t RusMissionFrame(TourIndex tour, int32_t mission) { return MissionFrame(kSovietService, tour, mission); }

TourMission UsafFrameMission(int32_t frame) { return FrameMission(kAirForceService, frame); }

TourMission RusFrameMission(int32_t frame) { return FrameMission(kSovietService, frame); }

std::span<const ReconRow> UsafReconPhotos() { return kUsafRecon; }

std::span<const ReconRow> RusReconPhotos() { return kRusRecon; }

// Null means the table has no such row; a row found may still hold kNoPicture, so callers must
// tell the two apart. The pointer leads into the caller's table.
const ReconRow* FindReconRow(std::span<const ReconRow> table, TourIndex tour, int32_t mission) {
  for (const ReconRow& row : table) {
    if (row.Tour == tour && row.Mission == mission) return &row;
  }
  return nullptr;
}
