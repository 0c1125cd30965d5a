#include "cockpit/console/radio_panel_device.h"

#include <algorithm>

#include "platform/surface/surface.h"
#include "render/framework/d3d_app_errors.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kStations = 10;

// The plane's panel state under the names the radio panel gives it:
// nRadioFreq, bGciLamp = ContactLamp, nFadsLamp = FormationLamp,
// nAssistLamp = AutopilotLevelLamp, nAdfStation = RadioChannel,
// nApLamp = AutopilotLamp.
void SetupRecords(std::array<ConsoleIndicator, CRadioPanelDevice::kRecords>& records) {
  auto& freqs = records[CRadioPanelDevice::kFreqs];
  freqs = {"ERROR 100 - Error Blitting freqs to Overlay Surface!\n%s", 447, 47, 8};
  for (int k = 0; k < 8; ++k) freqs.States[size_t(k)] = {1, 401 + 22 * k, 173, 421 + 22 * k};

  auto& displays = records[CRadioPanelDevice::kFreqDisps];
  displays = {"ERROR 100-1 - Error Blitting freqdisps to Overlay Surface!\n%s", 491, 93, 8};
  for (int k = 0; k < 8; ++k) displays.States[size_t(k)] = {1 + 41 * k, 657, 40 + 41 * k, 677};

  auto& gci = records[CRadioPanelDevice::kAdfGciLights];
  gci = {"ERROR 100-2 - Error Blitting adfgcilts to Overlay Surface!\n%s", 572, 193, 2};
  gci.States[0] = {572, 193, 590, 236};
  gci.States[1] = {175, 401, 193, 444};

  auto& autopilot = records[CRadioPanelDevice::kApFadLights];
  autopilot = {"ERROR 100-6 - Error Blitting apfadlts to Overlay Surface!\n%s", 459, 299, 3};
  autopilot.States[0] = {459, 299, 476, 343};
  autopilot.States[1] = {175, 446, 192, 490};
  autopilot.States[2] = {175, 492, 192, 536};

  auto& fads = records[CRadioPanelDevice::kFads];
  fads = {"ERROR 100-3 - Error Blitting fads to Overlay Surface!\n%s", 552, 289, 5};
  for (int k = 0; k < 5; ++k) fads.States[size_t(k)] = {195 + 78 * k, 425, 271 + 78 * k, 485};

  auto& stations = records[CRadioPanelDevice::kAdfs];
  stations = {"ERROR 100-5 - Error Blitting adfs to Overlay Surface!\n%s", 450, 180, kStations};
  for (int k = 0; k < 4; ++k) stations.States[size_t(k)] = {196 + 103 * k, 488, 297 + 103 * k, 565};
  for (int k = 4; k < kStations; ++k) {
    stations.States[size_t(k)] = {2 + 103 * (k - 4), 578, 103 + 103 * (k - 4), 655};
  }

  auto& assists = records[CRadioPanelDevice::kAssists];
  assists = {"ERROR 100-4 - Error Blitting assists to Overlay Surface!\n%s", 465, 365, 4};
  assists.States[0] = {465, 365, 549, 387};
  for (int k = 1; k < 4; ++k) assists.States[size_t(k)] = {195 + 86 * (k - 1), 401, 280 + 86 * (k - 1), 423};
}

}  // namespace

int32_t FadsPicture(int32_t fadsLamp) {
  switch (fadsLamp) {
    case 0: return 1;
    case 1: return 0;
    case 3: return 4;
    case 4: return 3;
    default: return 2;
  }
}

CRadioPanelDevice::CRadioPanelDevice(CGame* game, CExecuteList* executeList)
    : pBloodSpot(std::make_unique<CBloodSpot>(game, executeList)) {
  RestoreDirectXObjects();
}

CRadioPanelDevice::~CRadioPanelDevice() { pBloodSpot.reset(); }

void CRadioPanelDevice::Setup() { SetupRecords(Indicators); }

int CRadioPanelDevice::Update(CExecuteBatch* batch, platform::Surface* overlay) { return Draw(overlay); }

int CRadioPanelDevice::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  DriveBloodSpots(overlay);
  CPlaneObject& plane = *pPlane;
  if (!Show(overlay, Indicators[kFreqs], plane.nRadioFreq)) return 0;
  plane.nRadioFreqDisp = plane.nRadioFreq;
  if (!Show(overlay, Indicators[kFreqDisps], plane.nRadioFreqDisp)) return 0;
  if (!Show(overlay, Indicators[kAdfGciLights], plane.ContactLamp)) return 0;
  if (!Show(overlay, Indicators[kFads], FadsPicture(plane.FormationLamp))) return 0;
  if (!Show(overlay, Indicators[kAssists], 3 - plane.AutopilotLevelLamp)) return 0;
  if (!Show(overlay, Indicators[kAdfs], std::clamp(plane.RadioChannel, 0, kStations - 1))) return 0;
  if (!Show(overlay, Indicators[kApFadLights], plane.AutopilotLamp)) return 0;
  return 1;
}

// After a rebuild of the overlay every indicator and spot is drawn again;
// then the spots that are due are added.
void CRadioPanelDevice::DriveBloodSpots(platform::Surface* overlay) {
  if (bDirty) {
    for (ConsoleIndicator& indicator : Indicators) indicator.LastState = -1;
    if (pBloodSpot->Redraw(overlay)) {
      RedrawReport.Succeeded();
    } else {
      RedrawReport.Failed("ERROR 98 - CKneeTxt:redraw of bloodspot failed");
    }
    bDirty = 0;
  }
  if (pBloodSpot->Draw(overlay)) {
    SpotReport.Succeeded();
  } else {
    SpotReport.Failed("ERROR 99 - CKneeTxt:update of bloodspot failed");
  }
}

bool CRadioPanelDevice::Show(platform::Surface* overlay, ConsoleIndicator& indicator, int32_t state) {
  if (state == indicator.LastState || state < 0 || state >= indicator.nStates) return true;
  const platform::SurfaceResult result =
      overlay && pSurface ? overlay->BltFast(indicator.x, indicator.y, pSurface, &indicator.States[size_t(state)],
                                             platform::BltFastWait)
                          : platform::SurfaceGenericFailure;
  if (platform::Failed(result)) {
    indicator.Report.Failed(indicator.CopyError, D3DAppErrorToString(result));
    return false;
  }
  indicator.Report.Succeeded();
  indicator.LastState = state;
  return true;
}

void CRadioPanelDevice::SetAircraft(CPlaneObject* plane) {
  pPlane = plane;
  pBloodSpot->SetAircraft(plane);
}

void CRadioPanelDevice::ReleaseDirectXObjects() { pBloodSpot->ReleaseDirectXObjects(); }

int CRadioPanelDevice::RestoreDirectXObjects() {
  if (!pBloodSpot->RestoreDirectXObjects()) ReportError("CkneeTxt: RestoreDirectXObjects for BloodSpot failed");
  return 1;
}
