/*
 * Draws an artificial horizon from five polygon lists whose screen points are written directly,
 * without a stored shape to rotate. Setup stores the pivot, radius and colours, and must come
 * before the first Update, which builds the lists and fixes the pedestal and aircraft symbol in
 * place for good. Later updates recompute just the bar and the pointer from the plane's roll and
 * pitch, then add the lists to the batch. A failed allocation sets bFailed, after which Update
 * returns 0 without drawing.
 */
#include "cockpit/instruments/horizon_device.h"

#include <cmath>

#include "cockpit/instruments/plane_readings.h"
#include "core/error_report.h"
#include "core/units.h"
#include "render/model/execute_batch.h"

namespace {

constexpr uint16_t S = D3DTRIFLAG_START;
constexpr uint16_t E = D3DTRIFLAG_EVEN;

constexpr float kOval = 0.82f;
constexpr float kBarThickness = 2.4f;
constexpr float kMinimumLength = 1e-8f;
constexpr int32_t kLargeDial = 38;

// The values index both pPolygons and the specs table in BuildPolygons, so the two orders must
// match.
enum List { kBar, kPointer, kPedestal, kWings, kOutline, kListCount };

// In these tables each E triangle reuses the first and last corners of the triangle before it, so
// the order of the entries matters.
const TriangleSpec kBarTris[] = {{0, 2, 3, S}, {0, 3, 1, E}};
const TriangleSpec kPedestalTris[] = {{0, 1, 2, S}, {0, 2, 3, E}, {0, 3, 4, E}, {0, 4, 5, E},
                                      {0, 5, 6, E}, {0, 6, 7, E}, {0, 7, 8, E}, {0, 8, 9, E}};
const TriangleSpec kWingsTris[] = {{2, 0, 1, S},  {2, 1, 3, E},  {6, 4, 5, S},   {6, 5, 7, E},
                                   {9, 8, 10, S}, {9, 10, 11, E}, {12, 14, 15, S}, {12, 15, 13, E}};
const TriangleSpec kOutlineTris[] = {{0, 1, 5, S},    {0, 5, 4, E},    {1, 2, 6, S},    {1, 6, 5, E},
                                     {2, 3, 7, S},    {2, 7, 6, E},    {8, 12, 13, S},  {8, 13, 9, E},
                                     {13, 14, 10, S}, {13, 10, 9, E},  {14, 15, 11, S}, {14, 11, 10, E},
                                     {16, 17, 19, S}, {16, 19, 18, E}};

// Offsets in pixels from the dial centre, y downwards. Each group of four is one rectangle: left
// wing, right wing, the upright in the middle and the short bar below it.
const DevicePoint kWingPoints[] = {{-35, -5}, {-17, -5}, {-35, -3}, {-17, -3}, {17, -5}, {35, -5}, {17, -3}, {35, -3},
                              {-1, -6},  {-1, -2},  {1, -6},   {1, -2},   {-3, 11}, {3, 11},  {-3, 9},  {3, 9}};
const DevicePoint kOutlinePoints[] = {{-3, 11}, {-13, 1}, {-13, -2}, {-17, -4}, {-1, 9}, {-11, -1}, {-11, -4},
                                {-17, -6}, {3, 11}, {13, 1},   {13, -2},  {17, -4}, {1, 9},   {11, -1},
                                {11, -4}, {17, -6}, {-1, 11},  {-1, 1},   {1, 11},  {1, 1}};

struct Vec2 {
  float x, y;
};

// The vector divided by its length; a length below 1e-8 counts as 1e-8.
Vec2 Unit(Vec2 v) {
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  // Keeps a zero vector from causing a division by zero; it comes back as zero.
  if (length < kMinimumLength) length = kMinimumLength;
  return {v.x / length, v.y / length};
}

void SetPackedColour(DevicePolygon& list, uint32_t colour) {
  // Red is in the low byte: 0x00102030 gives red 0x30, green 0x20 and blue 0x10.
  list.SetColour(int32_t(colour & 0xFF), int32_t((colour >> 8) & 0xFF), int32_t((colour >> 16) & 0xFF));
}

}  // namespace

CHorizonDevice::CHorizonDevice() {
  if (CreatePolygons(kListCount)) return;
  ReportError("Could not create polygon lists for CHorizonDevice!");
  bFailed = 1;
}

void CHorizonDevice::Setup(const int32_t* rect, const int32_t* centre, int32_t radius, uint32_t symbol,
                           uint32_t symbolDark, uint32_t bar, uint32_t pedestal) {
  SetupDial(rect, centre);
  nRadius = radius;
  crSymbol = symbol;
  crSymbolDark = symbolDark;
  crBar = bar;
  crPedestal = pedestal;
  // Without lists there is nothing to colour, and pPolygons is null. Otherwise the colours wait in
  // the lists until FinishPolygon writes them into the new vertices.
  if (bFailed) return;
  SetPackedColour(pPolygons[kBar], crBar);
  SetPackedColour(pPolygons[kPointer], crBar);
  SetPackedColour(pPolygons[kPedestal], crPedestal);
  SetPackedColour(pPolygons[kWings], crSymbol);
  SetPackedColour(pPolygons[kOutline], crSymbolDark);
}

int CHorizonDevice::BuildPolygons() {
  struct ListSpec {
    int32_t nVerts;
    const TriangleSpec* tris;
    int32_t nTris;
  };
  const ListSpec specs[kListCount] = {
      {4, kBarTris, 2}, {4, kBarTris, 2}, {10, kPedestalTris, 8}, {16, kWingsTris, 8}, {20, kOutlineTris, 14}};
  for (int32_t i = 0; i < kListCount; ++i) {
    DevicePolygonArrays arrays;
    // Lists finished before a failure stay allocated, but Update then marks the whole device as
    // failed and adds none of them.
    if (!AllocateDrawArrays(arrays, specs[i].nVerts, specs[i].nTris)) {
      ReportError("Could not allocate memory for the horizon polygons.");
      return 0;
    }
    FinishPolygon(pPolygons[i], std::move(arrays), specs[i].nVerts, specs[i].tris, specs[i].nTris);
  }
  const float cx = float(ptCentre.x);
  const float cy = float(ptCentre.y);
  // Ties the pedestal to the rim: its foot lies at radius - 5 and its top at radius - 30. With
  // radius 50, h is 8 and these are 45 and 20 pixels below the centre.
  const float h = float(nRadius - 42);
  const float pedestal[10][2] = {{-12, h + 37}, {-26, h + 31}, {-20, h + 22}, {-10, h + 22}, {-6, h + 12},
                                 {6, h + 12},   {10, h + 22},  {20, h + 22},  {26, h + 31},  {12, h + 37}};
  for (int32_t v = 0; v < 10; ++v) pPolygons[kPedestal].SetScreenPoint(v, cx + pedestal[v][0], cy + pedestal[v][1]);
  for (int32_t v = 0; v < 16; ++v) {
    pPolygons[kWings].SetScreenPoint(v, cx + float(kWingPoints[v].x), cy + float(kWingPoints[v].y));
  }
  for (int32_t v = 0; v < 20; ++v) {
    pPolygons[kOutline].SetScreenPoint(v, cx + float(kOutlinePoints[v].x), cy + float(kOutlinePoints[v].y));
  }
  return 1;
}

int CHorizonDevice::Update(CExecuteBatch* batch, platform::Surface* overlay) {
  // The build is tried once; success and failure are both remembered.
  if (!bBuilt && !bFailed) {
    if (BuildPolygons()) {
      bBuilt = 1;
    } else {
      bFailed = 1;
    }
  }
  if (bFailed) return 0;
  const PlaneReadings plane = ReadPlane(pPlane);
  PlaceBarAndPointer(plane.fRoll, plane.fPitch);
  batch->Add(&pPolygons[kBar].Batch);
  batch->Add(&pPolygons[kPointer].Batch);
  // The fixed lists are built for small dials too, and just left out of the batch here.
  if (nRadius > kLargeDial) {
    batch->Add(&pPolygons[kPedestal].Batch);
    batch->Add(&pPolygons[kOutline].Batch);
    batch->Add(&pPolygons[kWings].Batch);
  }
  return 1;
}

void CHorizonDevice::PlaceBarAndPointer(float roll, float pitch) {
  // Pitch beyond 45 degrees either way leaves the bar where it is at 45.
  float p = pitch * kRadiansToDegrees;
  if (p > 45) p = 45;
  if (p < -45) p = -45;
  // The two factors cancel, so a is the negated roll in radians.
  const float a = roll * -kRadiansToDegrees * kDegreesToRadians;
  // n is the bar's normal and t runs along the bar. In level flight n is (0, 1), down the screen,
  // and t is (-1, 0), to the left.
  const Vec2 n = Unit({-std::sin(a), std::cos(a)});
  const Vec2 t = Unit({-std::cos(a), -std::sin(a)});
  const float r = float(nRadius);
  // Since sine and cosine share the radius, the bar's ends stay on the dial's circle and the bar
  // shortens as it moves away from the centre. With radius 50, pitch 30 degrees and no roll, along
  // is 25 and across about 43.3, so the ends lie 43.3 pixels to either side and 0.82 * 25 = 20.5
  // below the centre.
  const float along = r * std::sin(p * kDegreesToRadians);
  const float across = r * std::cos(std::fabs(p) * kDegreesToRadians);
  const Vec2 e1 = {along * n.x + across * t.x, along * n.y + across * t.y};
  const Vec2 e2 = {along * n.x - across * t.x, along * n.y - across * t.y};
  const float cx = float(ptCentre.x);
  const float cy = float(ptCentre.y);
  DevicePolygon& bar = pPolygons[kBar];
  bar.SetScreenPoint(0, cx + e1.x, cy + kOval * e1.y);
  bar.SetScreenPoint(1, cx + e2.x, cy + kOval * e2.y);
  // The second edge is moved against n, which is up the screen in level flight.
  bar.SetScreenPoint(2, cx + e1.x - kBarThickness * n.x, cy + kOval * (e1.y - kBarThickness * n.y));
  bar.SetScreenPoint(3, cx + e2.x - kBarThickness * n.x, cy + kOval * (e2.y - kBarThickness * n.y));
  // The pointer covers the outer 8 units of the radius. With radius 50 and no roll it runs from 41
  // to about 34.4 pixels above the centre.
  const float inner = float(nRadius - 8);
  const Vec2 rim = {cx + r * std::sin(a), cy - kOval * r * std::cos(a)};
  const Vec2 base = {cx + inner * std::sin(a), cy - kOval * inner * std::cos(a)};
  DevicePolygon& pointer = pPolygons[kPointer];
  pointer.SetScreenPoint(0, rim.x, rim.y);
  pointer.SetScreenPoint(1, base.x, base.y);
  // The width is added after the oval scaling, so it is 2.4 pixels at any roll.
  pointer.SetScreenPoint(2, rim.x - kBarThickness * t.x, rim.y - kBarThickness * t.y);
  pointer.SetScreenPoint(3, base.x - kBarThickness * t.x, base.y - kBarThickness * t.y);
}
