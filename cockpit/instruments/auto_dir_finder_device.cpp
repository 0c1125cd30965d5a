/*
 * Draws the direction finder as two polygons, a bearing wedge and a miniature aircraft, that turn
 * about ptCentre. The constructor only creates the polygon lists; the first Update with a plane
 * builds the shapes, and every pass then rotates them, sets their colours and adds them to the
 * batch. A failed build sets bFailed, after which Update returns 0 without another attempt.
 */
#include "cockpit/instruments/auto_dir_finder_device.h"

#include "cockpit/instruments/needle_shapes.h"
#include "cockpit/instruments/plane_readings.h"
#include "core/error_report.h"
#include "core/units.h"
#include "render/model/execute_batch.h"

namespace {


enum List { kWedge, kMiniAircraft, kListCount };

// The wedge's green while the target is the leader: day, dusk, night; other
// times of day like day.
int32_t LeaderGreen(int32_t timeOfDay) {
  if (timeOfDay == 3) return 100;
  if (timeOfDay == 1 || timeOfDay == 2) return 125;
  return 175;
}

uint32_t Packed(int32_t red, int32_t green, int32_t blue) {
  // Red goes in the low byte, unlike the vertex colours in SetListColour: red 255 alone gives
  // 0x0000FF here and 0xFFFF0000 there.
  return uint32_t(red & 0xFF) | (uint32_t(green & 0xFF) << 8) | (uint32_t(blue & 0xFF) << 16);
}

}  // namespace

CAutoDirFinderDevice::CAutoDirFinderDevice(CWorld* world) {
  if (CreatePolygons(kListCount)) return;
  ReportError("ERROR 50 - Could not create polygon lists for CAutoDirFinderDevice!");
  bFailed = 1;
}

int CAutoDirFinderDevice::BuildBug(int32_t list, int32_t timeOfDay) {
  return BuildBugWedge(this, list, timeOfDay, NeedleColour::DirectionFinderBug,
                       "ERROR 53 - Could not allocate memory for the bug polygon.",
                       "ERROR 54 - Could not allocate memory for the needle polygon.");
}

// Its colours follow the plane's time of day, so it is built once a plane is
// bound.
int CAutoDirFinderDevice::Update(CExecuteBatch* batch, platform::Surface* overlay) {
  if (!pPlane) return 0;
  if (!bBuilt && !bFailed) {
    const int32_t timeOfDay = ReadPlane(pPlane).nTimeOfDay;
    const int wedge = BuildBug(kWedge, timeOfDay);
    const int aircraft = BuildMiniAircraft(this, kMiniAircraft, timeOfDay);
    if (wedge && aircraft) {
      bBuilt = 1;
    } else {
      bFailed = 1;
    }
  }
  if (bFailed) return 0;
  const PlaneReadings plane = ReadPlane(pPlane);
  RotatePolygon(kWedge, plane.fNavBearing * kDegreesToRadians, &ptCentre);
  RotatePolygon(kMiniAircraft, plane.fHeading * kRadiansToDegrees * kDegreesToRadians, &ptCentre);
  for (int32_t i = 0; i < kListCount; ++i) {
    // Without a target the wedge is left out, but the aircraft is still drawn.
    if (i == kWedge && plane.bNavNoTarget) continue;
    SetListColour(i, plane.bNavTargetIsLeader);
    batch->Add(&pPolygons[i].Batch);
  }
  return 1;
}

uint32_t CAutoDirFinderDevice::SetListColour(int32_t i, int32_t leaderFlag) {
  DevicePolygon& list = pPolygons[i];
  int32_t red = list.nRed;
  int32_t green = list.nGreen;
  int32_t blue = list.nBlue;
  // Only the local copies change, so the wedge takes its stored colour again once the target is no
  // longer the leader.
  if (leaderFlag && i == kWedge) {
    red = 0;
    green = LeaderGreen(ReadPlane(pPlane).nTimeOfDay);
    blue = 0;
  }
  const uint32_t argb = 0xFF000000u | (uint32_t(red) << 16) | (uint32_t(green) << 8) | uint32_t(blue);
  // Vertices and material get the same colour, so the two agree whichever one the lighting uses.
  for (int32_t v = 0; v < list.nVerts; ++v) list.pVerts[v].color = argb;
  list.Material.SetDiffuse(uint8_t(red), uint8_t(green), uint8_t(blue));
  return Packed(red, green, blue);
}
