#pragma once
// The 38 indicators of a cockpit panel in record order, and what is fixed
// for each: its name in the copy-failure message, its number of states, the
// error number of that message, whether a layout may leave it out (only those
// keep their absent mark through a redraw request), and on which panel the
// panel device ever draws it.

#include <array>
#include <cstddef>
#include <cstdint>

enum class PanelIndicator : int32_t {
  Flaps,
  Gears,
  Canopys,
  FlightControls,
  Magnetos,
  FireLight,
  Warning,
  Caution,
  SpeedBrake,
  CanopyOpens,
  FuelLow,
  OilPressure,
  BailOuts,
  Triggers,
  FuelArms,
  BombArms,
  Jettisons,
  AdfGciType,
  FrienFoe,
  FlapInds,
  GearInds,
  Sight,
  Counter1,
  Counter10,
  Counter100,
  Counter1000,
  AdfDist1,
  AdfDist10,
  AdfDist100,
  AdfAlt1,
  AdfAlt10,
  AdfAlt100,
  AdfType,
  Pipper,
  Tacs,
  Tac2s,
  FlashLefts,
  FlashRights,
};

inline constexpr int32_t kPanelIndicators = 38;

// The panels an indicator is drawn on: 0 main, 1 auxiliary.
enum class IndicatorPanels { Both, Auxiliary, Main };

struct IndicatorFacts {
  const char* name;
  int32_t states;
  int32_t error;  // the auxiliary panel's for the sight, the drawing one's for the pipper
  bool mayBeAbsent;
  IndicatorPanels panels;
};

const IndicatorFacts& FactsOf(PanelIndicator indicator);

inline constexpr int32_t IndexOf(PanelIndicator indicator) { return static_cast<int32_t>(indicator); }

// Every indicator in record order.
std::array<PanelIndicator, kPanelIndicators> AllPanelIndicators();

// Error numbers of the copies whose message differs from the indicator's own.
inline constexpr int32_t kMainSightError = 47;
inline constexpr int32_t kPipperEraseError = 48;
