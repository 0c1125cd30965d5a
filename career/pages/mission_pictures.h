#pragma once
// Which picture of a mission page shows a career mission: the maps and the
// mission texts have one frame per mission of every tour, in tour order, as
// the career aircraft rows count them (core/pilots/career_aircraft.h); the
// recon photos have a frame for the missions of their table. The pages and
// the art writer read the same tables.

#include <cstdint>
#include <span>

#include "core/pilots/career_aircraft.h"

inline constexpr int32_t kNoPicture = -1;

// The frame of the mission `mission` (1-based) of tour `tour`; kNoPicture
// for a tour or mission outside the service's tours.
int32_t UsafMissionFrame(TourIndex tour, int32_t mission);
int32_t RusMissionFrame(TourIndex tour, int32_t mission);

struct TourMission {
  TourIndex Tour;
  int32_t Mission;
};
// The mission that frame `frame` shows.
TourMission UsafFrameMission(int32_t frame);
TourMission RusFrameMission(int32_t frame);

// A row of a recon photo table: the photo frame a mission shows, or
// kNoPicture for a mission whose page shows no photo.
struct ReconRow {
  TourIndex Tour;
  int32_t Mission;
  int32_t Frame;
};
std::span<const ReconRow> UsafReconPhotos();
std::span<const ReconRow> RusReconPhotos();
// The row of that tour and mission, or null.
const ReconRow* FindReconRow(std::span<const ReconRow> table, TourIndex tour, int32_t mission);
