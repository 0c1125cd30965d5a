/*
 * Keeps the fixed facts of the panel indicators in one table and hands them out by enumerator. An
 * enumerator's number is its row index, so the enum, this table and the record arrays of a layout
 * line up by order alone. The layout code reads the panels and the absent flag from here to decide
 * what an aircraft's panel lacks.
 */
#include "cockpit/panels/panel_indicators.h"

namespace {

using enum IndicatorPanels;

// Rows must follow the order of PanelIndicator. Two swapped rows still compile and exchange names,
// state counts and error numbers, and a row too few leaves the last indicator with a null name and
// no states.
const IndicatorFacts kFacts[kPanelIndicators] = {
    {"flaps", 3, 11, false, Both},
    {"gears", 2, 34, false, Auxiliary},
    {"canopys", 2, 44, false, Auxiliary},
    {"flightcontrols", 3, 33, false, Auxiliary},
    {"magnetos", 2, 32, true, Auxiliary},
    {"fire light", 2, 25, false, Both},
    {"warning", 2, 27, false, Both},
    {"caution", 2, 28, false, Both},
    {"speedbrake", 2, 26, false, Both},
    {"canopyopens", 2, 37, false, Auxiliary},
    {"fuellow", 2, 38, true, Auxiliary},
    {"oilpressure", 2, 39, true, Auxiliary},
    {"bailouts", 2, 40, false, Auxiliary},
    {"triggers", 2, 41, true, Auxiliary},
    {"fuelarms", 2, 42, true, Auxiliary},
    {"bombarms", 2, 43, true, Auxiliary},
    {"jettisons", 2, 45, true, Auxiliary},
    {"adf gci type", 2, 19, false, Both},
    {"frien foe", 2, 20, false, Both},
    {"flapinds", 3, 36, false, Auxiliary},
    {"gearinds", 2, 35, false, Auxiliary},
    {"sight", 3, 46, true, Both},
    {"counter1", 10, 24, true, Both},
    {"counter10", 10, 23, true, Both},
    {"counter100", 10, 22, true, Both},
    {"counter1000", 10, 21, true, Both},
    {"adf dist1", 10, 15, false, Both},
    {"adf dist10", 10, 16, false, Both},
    {"adf dist100", 10, 17, false, Both},
    {"adf alt1", 10, 12, false, Both},
    {"adf alt10", 10, 13, false, Both},
    {"adf alt100", 10, 14, false, Both},
    {"adf type", 50, 18, false, Both},
    {"pipper", 2, 49, true, Main},
    {"tacs", 2, 29, false, Both},
    {"tac2s", 2, 29, false, Both},
    {"flash_lefts", 4, 31, true, Both},
    {"flash_rights", 4, 30, true, Both},
};

}  // namespace

// The index is not checked; the reference is to a static table and stays valid.
const IndicatorFacts& FactsOf(PanelIndicator indicator) { return kFacts[IndexOf(indicator)]; }

// The casts of 0 to 37 hold because the enum gives no explicit values.
std::array<PanelIndicator, kPanelIndicators> AllPanelIndicators() {
  std::array<PanelIndicator, kPanelIndicators> all{};
  for (int32_t i = 0; i < kPanelIndicators; ++i) all[size_t(i)] = static_cast<PanelIndicator>(i);
  return all;
}
