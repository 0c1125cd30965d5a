#pragma once
// CPanelDevice: everything on a cockpit panel that changes by swapping a
// small picture: levers and their lamps, warning lamps, switches, the
// ammunition counter, the direction finder's digits and name, the friend/foe
// switch, the gun sight plate and its moving pipper, and the Yak-9's gun
// flashes. Every state picture lies in the view's own art; drawing an
// indicator copies the picture of its current state onto the overlay
// surface. Only what changed since the last pass is copied; a redraw request
// (the dirty flag) copies every present indicator again.
//
// A plane value outside its indicator's states copies nothing and leaves
// the last picture; a failed copy is reported once per indicator and tried
// again on the next pass.

#include <array>
#include <cstdint>

#include "cockpit/instruments/device.h"
#include "cockpit/panels/indicator_record.h"
#include "cockpit/panels/panel_indicators.h"

struct PanelValues;

class CPanelDevice : public CDevice {
 public:
  CPanelDevice() = default;

  // Stores the model index and panel (0 main, 1 auxiliary) and fills the
  // indicator records with that layout.
  void SetLayout(int32_t modelIndex, int32_t panel);

  int Update(CExecuteBatch* batch, platform::Surface* overlay) override { return Draw(overlay); }
  // 1 when every needed copy succeeded; 0 on a failed copy, with the failed
  // flag set or while no plane is bound.
  int Draw(platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  IndicatorRecord& Record(PanelIndicator indicator) { return Indicators[size_t(IndexOf(indicator))]; }

  int32_t nPanel = 0;
  int32_t nModelIndex = 0;
  CPlaneObject* pPlane = nullptr;
  std::array<IndicatorRecord, kPanelIndicators> Indicators{};

 private:
  void RequestRedraw();
  bool Absent(PanelIndicator indicator) { return Record(indicator).nLastState == kAbsent; }
  // Copies the state's picture when it differs from the last state and lies
  // within the indicator's states; false when the copy failed.
  bool Show(PanelIndicator indicator, int32_t state, platform::Surface* overlay);
  bool Copy(PanelIndicator indicator, int32_t state, int32_t x, int32_t y, int32_t error,
            platform::Surface* overlay);
  bool ShowAdfType(const PanelValues& values, platform::Surface* overlay);
  bool ShowCommon(const PanelValues& values, platform::Surface* overlay);
  bool ShowAuxiliary(const PanelValues& values, platform::Surface* overlay);
  int ShowAuxiliarySight(platform::Surface* overlay);
  int ShowSightAndPipper(platform::Surface* overlay);
  // The plane's sight mode after the Yak-9 rule.
  int32_t SightModeForPanel();

  std::array<bool, kPanelIndicators> bReported{};
};

// The pipper's vertical offset for a sight mode (0-2) on a model index.
int32_t PipperOffset(int32_t sightMode, int32_t modelIndex);

// The direction finder's name picture: by side and station in station mode,
// the target code + 20 in ground-controlled mode; below 0 gives 0, above 49
// gives 7 ("----").
int32_t AdfTypePicture(int32_t bAdfMode, int32_t nSide, int32_t nAdfStation, int32_t nAdfTargetCode);
