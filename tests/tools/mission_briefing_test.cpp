// The written briefing of every career mission of the data set agrees with
// its file: it names where the enemy flight is met on the way out (the point
// its leader circles) and how far beyond the patrol point it comes after the
// jump there, and it gives the route's height as a person reads it, to the
// nearest hundred feet.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/units.h"
#include "tools/writers/mission_briefing_art.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"

namespace {

constexpr int32_t kEnemyLeaderSlot = 4;

// The first line that starts with `head`, or none.
std::optional<std::string> LineStarting(const std::vector<std::string>& lines, const std::string& head) {
  for (const std::string& line : lines) {
    if (line.rfind(head, 0) == 0) return line;
  }
  return std::nullopt;
}

// The whole miles written just before `after` in the line, or -1.
double MilesBefore(const std::string& line, const std::string& after) {
  const size_t at = line.find(after);
  if (at == std::string::npos) return -1;
  size_t start = at;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) --start;
  return start == at ? -1 : std::stod(line.substr(start, at - start));
}

double Miles(double n0, double e0, double n1, double e1) { return std::hypot(n1 - n0, e1 - e0) / kFeetPerMile; }

TEST(MissionBriefing, TheBriefingSaysWhereTheEnemyIsMetAndRoundHeights) {
  for (const writers::StandInCareer& career : writers::StandInCareers()) {
    for (int32_t number = 1; number <= career.missions; ++number) {
      SCOPED_TRACE(writers::CareerMissionPath(career, number));
      const CMissionFile mission = writers::CareerMission(career.service, career.aircraft, number);
      const std::vector<std::string> lines = writers::MissionBriefingLines(mission);
      const writers::Airfield& home = writers::KoreaAirfields()[size_t(writers::BriefedObjectiveOf(mission).HomeZone)];
      const MsnSlot& player = mission.Slots[0];
      const MsnSlot& leader = mission.Slots[kEnemyLeaderSlot];

      const std::optional<std::string> targets = LineStarting(lines, "Targets: the enemy flight, met on the way out ");
      ASSERT_TRUE(targets) << "no line names where the enemy is met";
      const double waits = Miles(home.north, home.east, leader.Waypoint[0].X, leader.Waypoint[0].Y);
      EXPECT_NEAR(MilesBefore(*targets, " mi "), waits, 0.5) << *targets;

      const std::optional<std::string> jump = LineStarting(lines, "  (after Z to the patrol point: ");
      ASSERT_TRUE(jump) << "no line says where the enemy is after the jump";
      const double beyond = Miles(player.NavPoint[0].X, player.NavPoint[0].Y, leader.NavPoint[0].X, leader.NavPoint[0].Y);
      EXPECT_NEAR(MilesBefore(*jump, " mi beyond it"), beyond, 0.5) << *jump;
      EXPECT_LE(beyond, 3.0) << "after the jump the enemy is met at the patrol point";

      const std::optional<std::string> route = LineStarting(lines, "Route: out to the patrol point ");
      ASSERT_TRUE(route);
      double cruise = 0;
      for (int32_t p = 0; p < player.Route.NumPoints; ++p) cruise = std::max(cruise, double(-player.Route.Points[p].Z));
      int thousands = 0, hundreds = 0;
      const size_t at = route->find(" at ");
      ASSERT_NE(at, std::string::npos) << *route;
      ASSERT_EQ(std::sscanf(route->c_str() + at, " at %d,%d ft", &thousands, &hundreds), 2) << *route;
      const int shown = thousands * 1000 + hundreds;
      EXPECT_EQ(shown % 100, 0) << *route;
      EXPECT_NEAR(shown, cruise, 50) << *route;
    }
  }
}

}  // namespace
