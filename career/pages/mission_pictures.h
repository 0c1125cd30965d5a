#pragma once
// Which picture of a mission page shows a career mission: the maps and the
// mission texts have one frame per mission of every tour, in tour order
// (US Air Force: 8 F-51, 7 F-80, 10 F-86 missions; Soviet: 10 Yak-9, 10
// MiG-15 missions); the recon photos have a frame for the missions of their
// table. The pages and the art writer read the same tables.

#include <cstdint>
#include <span>

inline constexpr int32_t kNoPicture = -1;

// The frame of the mission `mission` (1-based) of tour `tour`; kNoPicture
// for a tour or mission outside the service's tours.
int32_t UsafMissionFrame(int32_t tour, int32_t mission);
int32_t RusMissionFrame(int32_t tour, int32_t mission);

struct TourMission {
  int32_t Tour;
  int32_t Mission;
};
// The mission that frame `frame` shows.
TourMission UsafFrameMission(int32_t frame);
TourMission RusFrameMission(int32_t frame);
inline constexpr int32_t kUsafMissionFrames = 25;
inline constexpr int32_t kRusMissionFrames = 20;

// A row of a recon photo table: the photo frame a mission shows, or
// kNoPicture for a mission whose page shows no photo.
struct ReconRow {
  int32_t Tour;
  int32_t Mission;
  int32_t Frame;
};
std::span<const ReconRow> UsafReconPhotos();
std::span<const ReconRow> RusReconPhotos();
// The row of that tour and mission, or null.
const ReconRow* FindReconRow(std::span<const ReconRow> table, int32_t tour, int32_t mission);
