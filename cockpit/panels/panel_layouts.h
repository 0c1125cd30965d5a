#pragma once
// The panel layouts: for each aircraft model index and panel (0 main view,
// 1 auxiliary view) where every indicator sits on the overlay surface, which
// rectangle of the view art shows each of its states, and which indicators
// the panel does not have. The panel device and the panel art writer both
// read this one table.
//
// The F-86 pair is the pattern: the other aircraft take its positions and
// rectangles, move the indicators their own dials would cover (a state
// picture at the indicator's own place moves with it), add the indicators
// the F-86 lacks, and mark absent what the presence table says they lack.
//
// Glyph sheet, the same in every view art: ammunition counter digit d at
// (204 + 9d, 461) 7x12, direction-finder digit d at (205 + 9d, 461) 5x11, and
// direction-finder name picture i (0-49, but 19, which is not stored) at
// (175 + 28(i mod 10), 401 + 12(i div 10)) 26x10.

#include <array>
#include <cstdint>

#include "cockpit/panels/indicator_record.h"
#include "cockpit/panels/panel_indicators.h"
#include "core/aircraft_type_table.h"

// The layouts go by the model index of the aircraft whose panels they draw.
inline constexpr int32_t kF51Model = AircraftTypeEntry(kF51TypeCode).ModelIndex;
inline constexpr int32_t kYak9Model = AircraftTypeEntry(kYak9TypeCode).ModelIndex;
inline constexpr int32_t kF80Model = AircraftTypeEntry(kF80TypeCode).ModelIndex;
inline constexpr int32_t kF86Model = AircraftTypeEntry(kF86TypeCode).ModelIndex;
inline constexpr int32_t kMiG15Model = AircraftTypeEntry(kMig15TypeCode).ModelIndex;
inline constexpr int32_t kT6Model = AircraftTypeEntry(kT6TypeCode).ModelIndex;
inline constexpr int32_t kT33Model = AircraftTypeEntry(kT33TypeCode).ModelIndex;
inline constexpr int32_t kYak18Model = AircraftTypeEntry(kYak18TypeCode).ModelIndex;
inline constexpr int32_t kMiG15UTIModel = AircraftTypeEntry(kMig15UtiTypeCode).ModelIndex;
inline constexpr std::array<int32_t, 9> kPanelModels = {kF51Model, kYak9Model, kF80Model, kF86Model,     kMiG15Model,
                                                        kT6Model,  kT33Model,  kYak18Model, kMiG15UTIModel};

inline constexpr int32_t kMainPanel = 0;
inline constexpr int32_t kAuxiliaryPanel = 1;

// The name picture that no state selects and that the art does not hold.
inline constexpr int32_t kUnstoredAdfName = 19;

PanelRect AmmoDigitRect(int32_t digit);
PanelRect AdfDigitRect(int32_t digit);
PanelRect AdfNameRect(int32_t index);

struct PanelLayout {
  std::array<IndicatorRecord, kPanelIndicators> records{};
  std::array<bool, kPanelIndicators> stored{};  // false: the layout leaves the record alone
};

// The layout of a model index and panel; nothing is stored for any other.
// Model index 30 gets the layouts of 11.
PanelLayout LayoutOf(int32_t modelIndex, int32_t panel);

// Whether the presence table gives the aircraft the indicator on that panel;
// always true for the indicators that cannot be absent.
bool HasIndicator(int32_t modelIndex, int32_t panel, PanelIndicator indicator);
