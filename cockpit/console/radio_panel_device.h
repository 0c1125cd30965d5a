#pragma once
// CRadioPanelDevice: the radio panel of both right-side console views (10
// and 11): the frequency selector and its display, the ADF/GCI lamp, the
// number-key mode lamps, the assist level, the radio-compass station and the
// autopilot lamp. Each is a picture-swap indicator whose state pictures lie
// in the view art below row 400; a picture is copied only when its state
// differs from the state drawn last. The panel also drives its own blood-spot
// layer: the only place where spots are added during a flight.

#include <array>
#include <cstdint>
#include <memory>

#include "cockpit/art_picture.h"
#include "cockpit/blood/blood_spot.h"
#include "cockpit/instruments/device.h"
#include "cockpit/panels/indicator_record.h"

class CExecuteList;
class CGame;

// One indicator of the panel: its record, how many states it has, and the
// number and name its copy failure is reported with.
struct RadioIndicator {
  const char* ErrorNumber = "";
  const char* Name = "";
  int32_t nStates = 0;
  IndicatorRecord Record;
  bool bReported = false;
};

class CRadioPanelDevice : public CDevice {
 public:
  // The records in their order in the device.
  enum Record { kFreqs, kFreqDisps, kAdfGciLights, kApFadLights, kFads, kAdfs, kAssists, kRecords };

  CRadioPanelDevice(CGame* game, CExecuteList* executeList);
  ~CRadioPanelDevice() override;

  void Setup();
  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  int Draw(platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override;
  void ReleaseDirectXObjects() override;
  int RestoreDirectXObjects() override;

  CPlaneObject* pPlane = nullptr;
  std::array<RadioIndicator, kRecords> Indicators{};
  std::unique_ptr<CBloodSpot> pBloodSpot;

 private:
  void DriveBloodSpots(platform::Surface* overlay);
  // Copies the indicator's picture of the state when it differs from the
  // last; a state outside the record draws nothing. False when a copy failed.
  bool Show(platform::Surface* overlay, RadioIndicator& indicator, int32_t state);

  CopyFailureReport RedrawReport;
  CopyFailureReport SpotReport;
};

// The picture the number-key mode lamps show for the plane's mode value.
int32_t FadsPicture(int32_t fadsLamp);
