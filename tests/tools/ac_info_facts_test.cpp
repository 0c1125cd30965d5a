// The aircraft information page's stand-in facts: the top speed each
// aircraft's text gives is the level speed its own flight model reaches at
// 10,000 ft.

#include <gtest/gtest.h>

#include "core/units.h"
#include "flight/flight_model_table.h"
#include "menus/ac_info/ac_info_layout.h"
#include "tools/envelope/envelope_predictions.h"
#include "tools/writers/ac_info_art.h"

namespace {

TEST(ACInfoFacts, TopSpeedsAreTheFlightModelsOwn) {
  for (int32_t code = 0; code < kACInfoCodes; ++code) {
    const BodyConstants* body = SingleBodyConstants(kACInfoAircraft[code].TypeCode);
    ASSERT_NE(body, nullptr) << kACInfoAircraft[code].Name();
    const float predicted = envelope::Predict(*body).topSpeed10k * kMphPerFeetPerSecond;
    EXPECT_NEAR(writers::ACInfoTopSpeedMph(code), predicted, 0.05f * predicted) << kACInfoAircraft[code].Name();
  }
}

}  // namespace
