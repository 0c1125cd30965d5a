// The top speed a local-network game allows each type a player flies is
// what the type's own flight model reaches in its steepest dives, with
// little to spare.

#include <gtest/gtest.h>

#include "core/aircraft_type_table.h"
#include "net/session_process/top_speeds.h"
#include "tools/envelope/envelope_dive.h"
#include "tools/envelope/envelope_world.h"

namespace {

TEST(TopSpeeds, EachTypeAPlayerFliesReachesItsTopSpeedInADiveAndNoMore) {
  envelope::EnvelopeWorld world;
  for (AircraftTypeCode code : {kF86TypeCode, kF51TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode}) {
    const float fastest = envelope::FastestDive(*world.MakePlane(code));
    const float top = TopSpeedOf(TypeCodeNumber(code));
    EXPECT_LE(fastest, top) << AircraftTypeEntry(code).Name;
    EXPECT_GE(fastest, top - 15.0f) << AircraftTypeEntry(code).Name;
  }
}

}  // namespace
