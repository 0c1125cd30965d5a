/*
 * Runs the frame cycle of a needle dial: build the lists once, then read the plane, turn the lists
 * and add them. The colours come from the time of day at that first Update and are not refreshed
 * here. A failed build is not tried again.
 */
#include "cockpit/instruments/needle_dial.h"

#include "core/error_report.h"

namespace {

constexpr float kScaledTurnFactor = 0.82f;

}  // namespace

CNeedleDial::CNeedleDial(int32_t lists, const char* failureMessage) {
  if (CreatePolygons(lists)) return;
  // The message is passed as an argument, so a percent sign in it is not taken as a format.
  ReportError("%s", failureMessage);
  bFailed = 1;
}

int CNeedleDial::Update(CExecuteBatch* batch, platform::Surface* overlay) {
  if (!bBuilt && !bFailed) {
    if (BuildLists(ReadPlane(pPlane).nTimeOfDay)) {
      bBuilt = 1;
      AfterBuild();
    } else {
      bFailed = 1;
    }
  }
  if (bFailed) return 0;
  TurnLists(ReadPlane(pPlane));
  AddLists(batch);
  return 1;
}

void CNeedleDial::TurnOval(int32_t list, float degrees) { RotatePolygon(list, degrees * kDegreesToRadians, &ptCentre); }

void CNeedleDial::TurnAllOval(float degrees) {
  for (int32_t i = 0; i < nPolygons; ++i) TurnOval(i, degrees);
}

void CNeedleDial::TurnAllScaled(float degrees) {
  for (int32_t i = 0; i < nPolygons; ++i) {
    RotatePolygonScaled(i, degrees * kDegreesToRadians, &ptCentre, kScaledTurnFactor);
  }
}
