/*
 * Shows the plane's radio and autopilot state by copying small pictures from the view art in
 * pSurface onto the overlay. Setup fills one record per indicator with its place and state
 * pictures; Draw turns the plane's values into picture numbers and passes them to Show, which
 * copies only what changed. bDirty, handled in DriveBloodSpots, makes the indicators forget their
 * last states so that the same pass draws them again. A plane must be bound through SetAircraft
 * before anything is drawn.
 */
#include "cockpit/console/radio_panel_device.h"

#include <algorithm>

#include "cockpit/panels/picture_copy.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kStations = 10;

// The plane's panel state under the names the radio panel gives it:
// nRadioFreq, bGciLamp = ContactLamp, nFadsLamp = FormationLamp,
// nAssistLamp = AutopilotLevelLamp, nAdfStation = RadioChannel,
// nApLamp = AutopilotLamp.
void SetupRecords(std::array<RadioIndicator, CRadioPanelDevice::kRecords>& records) {
  auto& freqs = records[CRadioPanelDevice::kFreqs];
  // The assignment replaces the whole entry, rectangles included, so the rectangles are filled in
  // after it.
  freqs = {"100", "freqs", 8, {447, 47}};
  for (int k = 0; k < 8; ++k) freqs.Record.rects[k] = {1, 401 + 22 * k, 173, 421 + 22 * k};

  auto& displays = records[CRadioPanelDevice::kFreqDisps];
  displays = {"100-1", "freqdisps", 8, {491, 93}};
  for (int k = 0; k < 8; ++k) displays.Record.rects[k] = {1 + 41 * k, 657, 40 + 41 * k, 677};

  auto& gci = records[CRadioPanelDevice::kAdfGciLights];
  gci = {"100-2", "adfgcilts", 2, {572, 193}};
  // State 0 is read from the same coordinates as the indicator's place, so drawing it puts the
  // view's own picture back.
  gci.Record.rects[0] = {572, 193, 590, 236};
  gci.Record.rects[1] = {175, 401, 193, 444};

  auto& autopilot = records[CRadioPanelDevice::kApFadLights];
  autopilot = {"100-6", "apfadlts", 3, {459, 299}};
  autopilot.Record.rects[0] = {459, 299, 476, 343};
  autopilot.Record.rects[1] = {175, 446, 192, 490};
  autopilot.Record.rects[2] = {175, 492, 192, 536};

  auto& fads = records[CRadioPanelDevice::kFads];
  fads = {"100-3", "fads", 5, {552, 289}};
  for (int k = 0; k < 5; ++k) fads.Record.rects[k] = {195 + 78 * k, 425, 271 + 78 * k, 485};

  auto& stations = records[CRadioPanelDevice::kAdfs];
  stations = {"100-5", "adfs", kStations, {450, 180}};
  for (int k = 0; k < 4; ++k) stations.Record.rects[k] = {196 + 103 * k, 488, 297 + 103 * k, 565};
  // The first four stations lie in one row and the other six in the row below: station 9 starts at
  // 2 + 103 * 5 = 517.
  for (int k = 4; k < kStations; ++k) stations.Record.rects[k] = {2 + 103 * (k - 4), 578, 103 + 103 * (k - 4), 655};

  auto& assists = records[CRadioPanelDevice::kAssists];
  assists = {"100-4", "assists", 4, {465, 365}};
  assists.Record.rects[0] = {465, 365, 549, 387};
  for (int k = 1; k < 4; ++k) assists.Record.rects[k] = {195 + 86 * (k - 1), 401, 280 + 86 * (k - 1), 423};

  for (RadioIndicator& indicator : records) indicator.Record.nLastState = kNotDrawn;
}

}  // namespace

int32_t FadsPicture(int32_t fadsLamp) {
  // The pictures lie in another order than the mode values: mode 3 takes picture 4, whose left
  // edge is 195 + 78 * 4 = 507. A value outside 0-4 gives picture 2, so the result is always a
  // valid index.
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
  // Goes before the indicators because it clears their last states on a rebuild, and so that a
  // picture copied in this pass lies over the spots.
  DriveBloodSpots(overlay);
  CPlaneObject& plane = *pPlane;
  // A failed copy ends the pass; its indicator and those after it keep their last states and are
  // tried on the next one.
  if (!Show(overlay, Indicators[kFreqs], plane.nRadioFreq)) return 0;
  plane.nRadioFreqDisp = plane.nRadioFreq;
  if (!Show(overlay, Indicators[kFreqDisps], plane.nRadioFreqDisp)) return 0;
  if (!Show(overlay, Indicators[kAdfGciLights], plane.ContactLamp)) return 0;
  if (!Show(overlay, Indicators[kFads], FadsPicture(plane.FormationLamp))) return 0;
  // Level 3 takes picture 0 and level 0 picture 3; a level outside 0-3 gives an index that Show
  // skips, leaving the old picture.
  if (!Show(overlay, Indicators[kAssists], 3 - plane.AutopilotLevelLamp)) return 0;
  if (!Show(overlay, Indicators[kAdfs], std::clamp(plane.RadioChannel, 0, kStations - 1))) return 0;
  if (!Show(overlay, Indicators[kApFadLights], plane.AutopilotLamp)) return 0;
  return 1;
}

// After a rebuild of the overlay every indicator and spot is drawn again;
// then the spots that are due are added.
void CRadioPanelDevice::DriveBloodSpots(platform::Surface* overlay) {
  if (bDirty) {
    for (RadioIndicator& indicator : Indicators) indicator.Record.nLastState = kNotDrawn;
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

bool CRadioPanelDevice::Show(platform::Surface* overlay, RadioIndicator& indicator, int32_t state) {
  IndicatorRecord& record = indicator.Record;
  // Before Setup nStates is 0, so every state is skipped here.
  if (state == record.nLastState || state < 0 || state >= indicator.nStates) return true;
  if (!CopyPicture(overlay, record.x, record.y, pSurface, record.rects[state], indicator.ErrorNumber, indicator.Name,
                   indicator.bReported)) {
    return false;
  }
  indicator.bReported = false;
  record.nLastState = state;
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
