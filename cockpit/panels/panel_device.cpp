/*
 * Draws a cockpit panel's indicators by copying small pictures from the view art onto the overlay
 * surface, and copies one only when its state has changed. SetLayout fills the indicator records
 * for a model and panel; Draw then reads the plane's values once and passes them to ShowCommon,
 * followed by the auxiliary or main panel's own steps. Each record's nLastState is the memory that
 * decides whether to draw, and it moves on only after a successful copy, so a failed picture is
 * tried again at the next pass.
 */
#include "cockpit/panels/panel_device.h"

#include <string>

#include "cockpit/panels/panel_layouts.h"
#include "cockpit/panels/panel_values.h"
#include "cockpit/panels/picture_copy.h"

namespace {

using enum PanelIndicator;

constexpr int32_t kPipperPicture = 0;
constexpr int32_t kPipperBlank = 1;
constexpr int32_t kNoStationPicture = 7;
constexpr int32_t kLastAdfPicture = 49;
constexpr int32_t kTargetPictureBase = 20;

bool IsMiG15(int32_t modelIndex) { return modelIndex == kMiG15Model || modelIndex == kMiG15UTIModel; }

// Guards the index into an indicator's rectangles, which would otherwise be read with whatever
// value the plane holds.
bool InStates(PanelIndicator indicator, int32_t state) { return state >= 0 && state < FactsOf(indicator).states; }

}  // namespace

// Rows added to the pipper's y for a sight mode. Mode 2 gives 32 and mode 1 gives 0, or 24 on the
// F-51; the MiG-15 models stay at 17 in every mode.
int32_t PipperOffset(int32_t sightMode, int32_t modelIndex) {
  if (IsMiG15(modelIndex)) return 17;
  if (sightMode == 1) return modelIndex == kF51Model ? 24 : 0;
  return sightMode == 2 ? 32 : 17;
}

// In ADF mode the side picks the block of names: station 3 gives picture 13 on side 0, 3 on side 1
// and 7 on side 2, where only stations up to 2 have a name. Otherwise the target code counts from
// 20, so code 5 gives 25. Code 30 would give 50, past the last picture, and becomes 7; a negative
// index becomes 0. The result therefore fits the record's 50 rectangles.
int32_t AdfTypePicture(int32_t bAdfMode, int32_t nSide, int32_t nAdfStation, int32_t nAdfTargetCode) {
  int32_t index = 0;
  if (bAdfMode != 0) {
    const int32_t n = nAdfStation;
    if (nSide == 0) index = n <= 8 ? n + 10 : kNoStationPicture;
    if (nSide == 1) index = n <= 6 ? n : kNoStationPicture;
    if (nSide == 2) index = n <= 2 ? n + 8 : kNoStationPicture;
  } else {
    index = nAdfTargetCode + kTargetPictureBase;
  }
  if (index < 0) return 0;
  return index > kLastAdfPicture ? kNoStationPicture : index;
}

// Indicators the layout does not store keep the record they had. A stored one is replaced whole,
// including its last state.
void CPanelDevice::SetLayout(int32_t modelIndex, int32_t panel) {
  nModelIndex = modelIndex;
  nPanel = panel;
  const PanelLayout layout = LayoutOf(modelIndex, panel);
  for (size_t i = 0; i < Indicators.size(); ++i) {
    if (layout.stored[i]) Indicators[i] = layout.records[i];
  }
}

void CPanelDevice::RequestRedraw() {
  for (PanelIndicator indicator : AllPanelIndicators()) {
    IndicatorRecord& record = Record(indicator);
    // Overwriting kAbsent would make the panel start drawing an indicator it does not have.
    if (!(FactsOf(indicator).mayBeAbsent && record.nLastState == kAbsent)) record.nLastState = kNotDrawn;
  }
}

// The position is passed in, not taken from the record, because the pipper moves. The state is
// used as an index unchecked, so callers must have tested its range.
bool CPanelDevice::Copy(PanelIndicator indicator, int32_t state, int32_t x, int32_t y, int32_t error,
                        platform::Surface* overlay) {
  const IndicatorRecord& record = Record(indicator);
  return CopyPicture(overlay, x, y, pSurface, record.rects[state], std::to_string(error).c_str(),
                     FactsOf(indicator).name, bReported[size_t(IndexOf(indicator))]);
}

// A state out of range counts as success and leaves the old picture standing. Absence is not
// tested here: a record at kAbsent would be drawn, so callers ask Absent first where it can occur.
bool CPanelDevice::Show(PanelIndicator indicator, int32_t state, platform::Surface* overlay) {
  IndicatorRecord& record = Record(indicator);
  if (state == record.nLastState || !InStates(indicator, state)) return true;
  if (!Copy(indicator, state, record.x, record.y, FactsOf(indicator).error, overlay)) return false;
  record.nLastState = state;
  return true;
}

// The name picture follows the target code and the mode; its last state
// keeps the target code, compared before the mode's own indicator moves on.
bool CPanelDevice::ShowAdfType(const PanelValues& v, platform::Surface* overlay) {
  IndicatorRecord& record = Record(AdfType);
  if (v.nAdfTargetCode == record.nLastState && v.bAdfMode == Record(AdfGciType).nLastState) return true;
  const int32_t picture = AdfTypePicture(v.bAdfMode, v.nSide, v.nAdfStation, v.nAdfTargetCode);
  // The last state is left alone, so the choice is made again at the next pass.
  if (picture == kUnstoredAdfName) return true;
  if (!Copy(AdfType, picture, record.x, record.y, FactsOf(AdfType).error, overlay)) return false;
  record.nLastState = v.nAdfTargetCode;
  return true;
}

bool CPanelDevice::ShowCommon(const PanelValues& v, platform::Surface* overlay) {
  if (!Show(Flaps, v.nFlapsState, overlay)) return false;
  const PanelIndicator altitude[] = {AdfAlt1, AdfAlt10, AdfAlt100};
  const PanelIndicator distance[] = {AdfDist1, AdfDist10, AdfDist100};
  for (int i = 0; i < 3; ++i) {
    if (!Show(altitude[i], v.nAdfAltDigit[i], overlay)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!Show(distance[i], v.nAdfDistDigit[i], overlay)) return false;
  }
  // ShowAdfType must come before AdfGciType is shown: it detects a mode change by that indicator's
  // last state, which Show then updates.
  if (!ShowAdfType(v, overlay) || !Show(AdfGciType, v.bAdfMode, overlay) || !Show(FrienFoe, v.nIffSwitch, overlay)) {
    return false;
  }
  // Counter1 answers for all four counters, as FlashRights does below for both gun flashes.
  if (!Absent(Counter1)) {
    const PanelIndicator counters[] = {Counter1000, Counter100, Counter10, Counter1};
    for (int i = 0; i < 4; ++i) {
      // The digits are stored in the opposite order: Counter1000 takes nAmmoDigit[3] and Counter1
      // takes nAmmoDigit[0].
      if (!Show(counters[i], v.nAmmoDigit[3 - i], overlay)) return false;
    }
  }
  if (!Show(FireLight, v.bFireLamp, overlay) || !Show(SpeedBrake, v.bSpeedBrakeLamp, overlay) ||
      !Show(Warning, v.bWarningLamp, overlay) || !Show(Caution, v.bCautionLamp, overlay) ||
      !Show(Tacs, v.nTacState[0], overlay) || !Show(Tac2s, v.nTacState[1], overlay)) {
    return false;
  }
  if (Absent(FlashRights)) return true;
  return Show(FlashRights, v.nGunFlashRight, overlay) && Show(FlashLefts, v.nGunFlashLeft, overlay);
}

bool CPanelDevice::ShowAuxiliary(const PanelValues& v, platform::Surface* overlay) {
  struct Step {
    PanelIndicator indicator;
    int32_t state;
  };
  // Triggers is inverted: switch 0 selects picture 1, and other values select picture 0.
  const Step steps[] = {
      {Magnetos, v.nMagnetoState},      {FlightControls, v.nFlightCtlState}, {Gears, v.nGearState},
      {GearInds, v.nGearLamp},          {FlapInds, v.nFlapLamp},             {CanopyOpens, v.nCanopyLamp},
      {FuelLow, v.bFuelLowLamp},        {OilPressure, v.bOilPressLamp},      {BailOuts, v.nBailOutSwitch},
      {Triggers, v.nTriggerSwitch == 0}, {FuelArms, v.nFuelArmSwitch},        {BombArms, v.nBombArmSwitch},
      {Canopys, v.nCanopyState},        {Jettisons, v.nJettisonSwitch},
  };
  for (const Step& step : steps) {
    if (Absent(step.indicator)) continue;
    if (!Show(step.indicator, step.state, overlay)) return false;
  }
  return true;
}

// The Yak-9 panel has mode 2 in place of mode 1. The change is written back to the plane, so the
// next comparison with the sight's last state matches and the sight is not drawn again at every
// pass.
int32_t CPanelDevice::SightModeForPanel() {
  const int32_t mode = ReadSightMode(*pPlane);
  if (nModelIndex != kYak9Model || mode != 1) return mode;
  WriteSightMode(*pPlane, 2);
  return 2;
}

int CPanelDevice::ShowAuxiliarySight(platform::Surface* overlay) {
  IndicatorRecord& sight = Record(Sight);
  if (sight.nLastState == kAbsent || ReadSightMode(*pPlane) == sight.nLastState) return 1;
  const int32_t mode = SightModeForPanel();
  if (!InStates(Sight, mode)) return 1;
  if (!Copy(Sight, mode, sight.x, sight.y, FactsOf(Sight).error, overlay)) return 0;
  sight.nLastState = mode;
  return 1;
}

// The main panel's sight plate (none on the MiG-15 panels) and the pipper,
// which moves by the sight mode; the sight's last state serves both.
int CPanelDevice::ShowSightAndPipper(platform::Surface* overlay) {
  IndicatorRecord& sight = Record(Sight);
  const IndicatorRecord& pipper = Record(Pipper);
  if (pipper.nLastState == kAbsent || ReadSightMode(*pPlane) == sight.nLastState) return 1;
  int32_t mode = ReadSightMode(*pPlane);
  if (!InStates(Sight, mode)) return 1;
  // The MiG-15 panels skip the plate, yet their mode is still stored as the sight's last state
  // below, since the pipper depends on it.
  if (!IsMiG15(nModelIndex)) {
    mode = SightModeForPanel();
    if (!Copy(Sight, mode, sight.x, sight.y, kMainSightError, overlay)) return 0;
  }
  // The old mode tells where the pipper stands now. Going from mode 1 to 2 on a model other than
  // the F-51 or MiG-15 blanks it at y + 0 and draws it at y + 32. After a redraw request the old
  // mode is kNotDrawn, so there is nothing to erase.
  const int32_t old = sight.nLastState;
  if (InStates(Sight, old) &&
      !Copy(Pipper, kPipperBlank, pipper.x, pipper.y + PipperOffset(old, nModelIndex), kPipperEraseError, overlay)) {
    return 0;
  }
  if (!Copy(Pipper, kPipperPicture, pipper.x, pipper.y + PipperOffset(mode, nModelIndex), FactsOf(Pipper).error,
            overlay)) {
    return 0;
  }
  sight.nLastState = mode;
  return 1;
}

int CPanelDevice::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  // The request resets the last states before any comparison is made, so the indicators the panel
  // has are drawn in this same pass.
  if (bDirty) {
    RequestRedraw();
    bDirty = 0;
  }
  const PanelValues values = ReadPanelValues(*pPlane);
  if (!ShowCommon(values, overlay)) return 0;
  if (nPanel == kAuxiliaryPanel) {
    if (!ShowAuxiliary(values, overlay)) return 0;
    return ShowAuxiliarySight(overlay);
  }
  return ShowSightAndPipper(overlay);
}
