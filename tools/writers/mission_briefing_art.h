#pragma once
// The pictures of a career mission's briefing, drawn from its stand-in
// mission file: the map (the stand-in Korea's relief around the flight with
// the home field, the route and the enemy flight's area), the written
// briefing (objectives, targets, route and expected enemy read from the
// file) and the recon photo (a top view of the target area with the enemy
// aircraft in it).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"
#include "sim/mission_file.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// A mission of a US Air Force or Soviet tour (core/pilots/career_aircraft.h);
// mission from 1.
struct CareerMissionId {
  ServiceId Service;
  TourIndex Tour;
  int32_t Mission;
};

// The objective the written briefing gives, read from the mission's
// objectives: shoot down `Kills` enemy aircraft (0: none asked), then land
// at the home field, landing zone `HomeZone` (-1: none named).
struct BriefedObjective {
  int32_t Kills = 0;
  int32_t HomeZone = -1;
};
BriefedObjective BriefedObjectiveOf(const CMissionFile& mission);

// The lines of the written briefing: the objective; where the enemy flight
// is met (on the way out, and how far beyond the patrol point after the
// jump there); the route with its height to the nearest 100 ft; the enemy
// expected; the player's flight.
std::vector<std::string> MissionBriefingLines(const CMissionFile& mission);

Bmp8Image MissionMapPicture(const CareerMissionId& id, int width, int height);
Bmp8Image MissionTextPicture(const CareerMissionId& id, int width, int height);
Bmp8Image ReconPhotoPicture(const CareerMissionId& id, int width, int height);

// A picture that shows the relief: a mission's map or recon photo of that
// size.
struct ReliefPicture {
  enum Kind { kMap, kPhoto } kind;
  CareerMissionId id;
  int width, height;
};

// Makes the relief the pictures show before they are drawn, each view once:
// the views, in the order the pictures first show them, are dealt to `parts`
// shares, and this call makes share `part`. A picture drawn later finds its
// relief made, or waits for the thread making it.
void MakeReliefAhead(std::span<const ReliefPicture> pictures, int part, int parts);

// How many views of relief the maps and photos keep, made ahead or drawn.
size_t KeptReliefViews();

}  // namespace writers
