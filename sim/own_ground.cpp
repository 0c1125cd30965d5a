/*
 * Finds the x of a front or territory line by career aircraft and mission number. Every lookup
 * ends in LineOf or in NaN, so a caller testing with < or > gets false either way where there is
 * no line.
 */
#include "sim/own_ground.h"

#include <limits>

#include "core/pilots/career_aircraft.h"

namespace {

constexpr float kNoLine = std::numeric_limits<float>::quiet_NaN();

// Lines (x, ft) by mission number 1..10; kNoLine where the mission has none.
using MissionLines = float[10];

struct CareerFrontLines {
  CareerAircraftCode Aircraft;
  MissionLines Lines;
};

// The Navy's careers have no front lines.
constexpr CareerFrontLines kFrontLines[] = {
    {kCareerF51, {52800, 52800, -52800, -184800, -184800, -158400, 894700, 686400, kNoLine, kNoLine}},
    {kCareerF80, {0, -52800, -52800, -211200, 528000, 528000, 528000, kNoLine, kNoLine, kNoLine}},
    {kCareerF86, {211200, 211200, 200640, 168960, 168960, 253440, 158400, 158400, 158400, 184800}},
    {kCareerYak9, {79200, 105600, 52800, 52800, 52800, 52800, -105600, -158400, -105600, -211200}},
    {kCareerMig15, {79200, 633600, 686400, 369600, 158400, 158400, 158400, 316800, 158400, 158400}},
};

constexpr MissionLines kYak9TerritoryLines = {158400, 105600, 52800,  52800, 52800,
                                              52800,  105600, -158400, 105600, 211200};

// Mission 3 reads lines[2]; 0 and 11 must be caught here, before the subtraction can index outside
// the row.
float LineOf(const MissionLines& lines, int32_t mission) {
  return mission >= 1 && mission <= 10 ? lines[mission - 1] : kNoLine;
}

}  // namespace

float FrontLine(ServiceId service, CareerAircraftCode careerAircraft, int32_t mission) {
  // The || reaches the entry only for a code that has passed IsCareerAircraft.
  if (!IsCareerAircraft(careerAircraft) || CareerAircraftEntry(careerAircraft).Service != service) return kNoLine;
  for (const CareerFrontLines& row : kFrontLines) {
    if (row.Aircraft == careerAircraft) return LineOf(row.Lines, mission);
  }
  // Reached by a career aircraft of the right service that has no row in kFrontLines.
  return kNoLine;
}

float Yak9TerritoryLine(int32_t mission) { return LineOf(kYak9TerritoryLines, mission); }
