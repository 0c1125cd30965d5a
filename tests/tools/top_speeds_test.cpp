// The top speed the type table gives each type a player flies (the bound of
// a mission slot's speeds and of a network peer's states) is what the
// type's own flight model reaches in its steepest dives, with little to
// spare.

#include <gtest/gtest.h>

#include "core/aircraft_type_table.h"
#include "tools/envelope/envelope_dive.h"
#include "tools/envelope/envelope_world.h"

namespace {

TEST(TopSpeeds, EachTypeAPlayerFliesReachesItsTopSpeedInADiveAndNoMore) {
  envelope::EnvelopeWorld world;
  for (AircraftTypeCode code : {kF86TypeCode, kF51TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode}) {
    const float fastest = envelope::FastestDive(*world.MakePlane(code));
    const float top = AircraftTypeEntry(code).TopSpeed;
    EXPECT_LE(fastest, top) << AircraftTypeEntry(code).Name;
    EXPECT_GE(fastest, top - 15.0f) << AircraftTypeEntry(code).Name;
  }
}

}  // namespace
