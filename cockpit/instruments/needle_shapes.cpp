/*
 * Builds the flat polygons of the needle dials, either from fixed point tables or from points
 * computed with w and L. The public builders pick the points, a triangle table and a colour set,
 * and BuildList turns them into one finished list: it makes the arrays, copies the shape, sets the
 * colour and hands everything to FinishPolygon. Builders of several lists fill consecutive indices
 * from `first` and chain their steps with &&, so the first failure stops the rest. The device must
 * already have those lists in pPolygons, and no state is kept between calls.
 */
#include "cockpit/instruments/needle_shapes.h"

#include <vector>

#include "cockpit/instruments/device.h"
#include "core/error_report.h"
#include "render/framework/d3d_records.h"

namespace {

constexpr const char* kNeedleMessage = "Could not allocate memory for the needle polygon.";
constexpr const char* kMiniAircraftMessage = "Could not allocate memory for the mini AC polygon.";

// The flags tell Direct3D which edge a triangle shares with the one before it in the table. S
// starts afresh; E keeps the previous first vertex and takes the previous third as its second; O
// takes the previous third as its first and keeps the second. Reordering the rows of a table
// therefore breaks its flags.
constexpr uint16_t S = D3DTRIFLAG_START;
constexpr uint16_t E = D3DTRIFLAG_EVEN;
constexpr uint16_t O = D3DTRIFLAG_ODD;

// Day, dusk, night per set, in the order of NeedleColour.
constexpr ListColour kColours[5][3] = {
    {{192, 192, 192}, {165, 140, 130}, {255, 80, 80}},
    {{70, 70, 70}, {75, 45, 35}, {70, 0, 0}},
    {{85, 85, 85}, {75, 45, 35}, {70, 0, 0}},
    {{200, 200, 0}, {150, 150, 0}, {150, 120, 0}},
    {{192, 192, 192}, {185, 160, 150}, {255, 80, 80}},
};

// Traced through the flags: after {1, 0, 4} the E row keeps 1 and takes 4, giving {1, 4, 2}; the O
// row then takes 2 and keeps 4, giving {2, 4, 3}. As in the other tables here, the triangles run
// clockwise on screen with y down, and Direct3D's default culling drops those that run the other
// way.
const TriangleSpec kNeedleTris[] = {{1, 0, 4, S}, {1, 4, 2, E}, {2, 4, 3, O}};
const TriangleSpec kHubTailTris[] = {{1, 0, 2, S},   {2, 0, 3, O},   {3, 0, 15, O},  {3, 15, 14, E}, {3, 14, 13, E},
                                     {3, 13, 12, E}, {3, 12, 4, E},  {4, 12, 11, O}, {4, 11, 10, E}, {4, 10, 9, E},
                                     {4, 9, 8, E},   {4, 8, 7, E},   {4, 7, 6, E},   {4, 6, 5, E}};
// A fan from point 0 through an eight-point outline. The hub and knob points run anticlockwise on
// screen, so the fan takes them backwards, from 7 down to 1, to come out clockwise.
// kTurnNeedleTris and kStemTris count upwards because their outlines already run clockwise.
const TriangleSpec kHubTris[] = {{0, 7, 6, S}, {0, 6, 5, E}, {0, 5, 4, E}, {0, 4, 3, E}, {0, 3, 2, E}, {0, 2, 1, E}};
const TriangleSpec kTurnNeedleTris[] = {{0, 1, 2, S}, {0, 2, 3, E}, {0, 3, 4, E}, {0, 4, 5, E}, {0, 5, 6, E}};
const TriangleSpec kStemTris[] = {{0, 1, 2, S}, {0, 2, 3, E}};
const TriangleSpec kTailBarTris[] = {{0, 3, 2, S}, {0, 2, 1, E}};
// The outline is not convex, so one fan cannot cover it. Rows with S start the nose, the wings,
// the wing's rear edge with the fuselage, and the tailplane.
const TriangleSpec kMiniAircraftTris[] = {{1, 0, 16, S}, {1, 16, 15, E}, {1, 15, 2, E},  {3, 14, 13, S},
                                          {3, 13, 4, E}, {5, 4, 13, S},  {5, 13, 12, E}, {5, 12, 11, E},
                                          {5, 11, 6, E}, {8, 7, 10, S},  {8, 10, 9, E}};
const TriangleSpec kBugTris[] = {{2, 1, 0, S}};

const DevicePoint kLongNeedle[] = {{0, -35}, {-2, -31}, {-2, -2}, {2, -2}, {2, -31}};
const DevicePoint kLongHubTail[] = {{-3, -2}, {-4, -1}, {-4, 1}, {-2, 3}, {-2, 16}, {-3, 17}, {-3, 19}, {-2, 20},
                                    {2, 20},  {3, 19},  {3, 17}, {2, 16}, {2, 3},   {4, 1},   {4, -1},  {3, -2}};
// Uses the same triangle tables as the long needle, so the points must keep the same count and
// order; only the lengths differ. The base at y -2 lies on the top edge of the hub.
const DevicePoint kShortNeedle[] = {{0, -25}, {-4, -17}, {-2, -2}, {2, -2}, {4, -17}};
const DevicePoint kShortHubTail[] = {{-3, -2}, {-4, -1}, {-4, 1}, {-2, 3}, {-2, 11}, {-3, 12}, {-3, 14}, {-2, 15},
                                     {2, 15},  {3, 14},  {3, 12}, {2, 11}, {2, 3},   {4, 1},   {4, -1},  {3, -2}};
const DevicePoint kMiniAircraft[] = {{0, -18}, {-2, -17}, {-3, -5}, {-16, -5}, {-16, 0}, {-2, 1},
                                     {-2, 14}, {-6, 14},  {-6, 17}, {6, 17},   {6, 14},  {2, 14},
                                     {2, 1},   {16, 0},   {16, -5}, {3, -5},   {2, -17}};
const DevicePoint kBug[] = {{0, -27}, {4, -37}, {-4, -37}};

// Truncation towards zero of a coordinate computed as a float.
int32_t T(float value) { return int32_t(value); }

// Takes N from the table itself, so the vertex count that BuildList reads from the vector follows
// the table when points are added.
template <size_t N>
std::vector<DevicePoint> Points(const DevicePoint (&points)[N]) {
  return {points, points + N};
}

// One list, built in the order every builder follows: counts and shape
// arrays, colour, shape, vertices and triangles, material, batch record.
int BuildList(CDevice* device, int32_t index, const std::vector<DevicePoint>& shape, const TriangleSpec* tris,
              int32_t nTris, NeedleColour colour, int32_t timeOfDay, const char* shapeMessage,
              const char* pointsMessage) {
  const int32_t nVerts = int32_t(shape.size());
  DevicePolygonArrays arrays;
  // Both allocations come before the list is touched, so a failure leaves its previous contents
  // alone. The message depends on how far the first allocation got: without a shape array it is
  // shapeMessage, otherwise pointsMessage.
  if (!AllocateShapeArrays(arrays, nVerts)) {
    ReportError("%s", arrays.shape ? pointsMessage : shapeMessage);
    return 0;
  }
  if (!AllocateDrawArrays(arrays, nVerts, nTris)) {
    ReportError("%s", pointsMessage);
    return 0;
  }
  // The shape must be filled in before FinishPolygon, because the arrays are moved away there and
  // may not be used afterwards.
  for (int32_t v = 0; v < nVerts; ++v) arrays.shape[v] = shape[size_t(v)];
  DevicePolygon& list = device->pPolygons[index];
  const ListColour c = ColourOf(colour, timeOfDay);
  list.nRed = c.red;
  list.nGreen = c.green;
  list.nBlue = c.blue;
  FinishPolygon(list, std::move(arrays), nVerts, tris, nTris);
  return 1;
}

// N gives the triangle count, so a table can grow without a second number to keep in step.
template <size_t N>
int BuildNeedleList(CDevice* device, int32_t index, const std::vector<DevicePoint>& shape,
                    const TriangleSpec (&tris)[N], NeedleColour colour, int32_t timeOfDay) {
  return BuildList(device, index, shape, tris, int32_t(N), colour, timeOfDay, kNeedleMessage, kNeedleMessage);
}

// The hub of the scaled needles, about the pivot.
std::vector<DevicePoint> Hub(float w) {
  // Each coordinate is truncated towards zero, which keeps left and right mirrored. With w = 1.5,
  // T(-4 * w) and T(4 * w) give -6 and 6, and T(-w) and T(w) give -1 and 1; rounding down would
  // give -2 and 1.
  return {{T(-3 * w), T(-2 * w)}, {T(-4 * w), T(-w)},    {T(-4 * w), T(w)}, {T(-2 * w), T(3 * w)},
          {T(2 * w), T(3 * w)},   {T(4 * w), T(w)},      {T(4 * w), T(-w)}, {T(3 * w), T(-2 * w)}};
}

// The knob at the end of the tail, 16 to 20 units below the pivot.
std::vector<DevicePoint> TailKnob(float w) {
  // The same point order as Hub, so that kHubTris fits both.
  return {{T(-2 * w), T(16 * w)}, {T(-3 * w), T(17 * w)}, {T(-3 * w), T(19 * w)}, {T(-2 * w), T(20 * w)},
          {T(2 * w), T(20 * w)},  {T(3 * w), T(19 * w)},  {T(3 * w), T(17 * w)},  {T(2 * w), T(16 * w)}};
}

}  // namespace

// The row is the enum's own value, so NeedleColour and kColours must keep the same order. Time 3
// selects the third column, 1 and 2 the second, everything else the first.
ListColour ColourOf(NeedleColour set, int32_t timeOfDay) {
  const int column = timeOfDay == 3 ? 2 : (timeOfDay == 1 || timeOfDay == 2) ? 1 : 0;
  return kColours[int(set)][column];
}

int BuildLongNeedle(CDevice* device, int32_t first, int32_t timeOfDay) {
  return BuildNeedleList(device, first, Points(kLongNeedle), kNeedleTris, NeedleColour::Needle, timeOfDay) &&
         BuildNeedleList(device, first + 1, Points(kLongHubTail), kHubTailTris, NeedleColour::Tail, timeOfDay);
}

int BuildShortNeedle(CDevice* device, int32_t first, int32_t timeOfDay) {
  return BuildNeedleList(device, first, Points(kShortNeedle), kNeedleTris, NeedleColour::Needle, timeOfDay) &&
         BuildNeedleList(device, first + 1, Points(kShortHubTail), kHubTailTris, NeedleColour::Tail, timeOfDay);
}

// L stretches only the tip and shoulders, while the base stays at -2w on the hub's top edge. With
// w = 1 and L = 1.5 the tip is at -45, the shoulders at -39 and the base still at -2.
int BuildScaledNeedle(CDevice* device, int32_t first, int32_t timeOfDay, float w, float L) {
  const std::vector<DevicePoint> needle = {{0, T(-30 * w * L)},     {T(-2 * w), T(-26 * w * L)}, {T(-2 * w), T(-2 * w)},
                                           {T(2 * w), T(-2 * w)}, {T(2 * w), T(-26 * w * L)}};
  return BuildNeedleList(device, first, needle, kNeedleTris, NeedleColour::Needle, timeOfDay) &&
         BuildNeedleList(device, first + 1, Hub(w), kHubTris, NeedleColour::Hub, timeOfDay);
}

// The head's lower edge and the stem's upper edge use the same expressions, so they meet after
// truncation too. With w = 1.5 and L = 1.25 both lie at y -30 and reach from x -1 to 1, and the
// tip is at T(-63.75) = -63. A w below 1 truncates the stem's half width to 0.
int BuildTurnNeedle(CDevice* device, int32_t first, int32_t timeOfDay, float w, float L) {
  const std::vector<DevicePoint> needle = {{T(-w), T(-16 * w * L)},    {T(-2 * w), T(-18 * w * L)},
                                           {T(-2 * w), T(-30 * w * L)}, {0, T(-34 * w * L)},
                                           {T(2 * w), T(-30 * w * L)},  {T(2 * w), T(-18 * w * L)},
                                           {T(w), T(-16 * w * L)}};
  const std::vector<DevicePoint> stem = {{T(-w), 0}, {T(-w), T(-16 * w * L)}, {T(w), T(-16 * w * L)}, {T(w), 0}};
  return BuildNeedleList(device, first, needle, kTurnNeedleTris, NeedleColour::Needle, timeOfDay) &&
         BuildNeedleList(device, first + 1, stem, kStemTris, NeedleColour::Hub, timeOfDay);
}

// The base depends on w alone, so L moves the tip and shoulders but not the inner end.
int BuildRimNeedle(CDevice* device, int32_t list, int32_t timeOfDay, float w, float L) {
  const std::vector<DevicePoint> needle = {{0, T(-55 * w * L)},      {T(-2 * w), T(-35 * w * L)}, {T(-w), T(-27 * w)},
                                           {T(w), T(-27 * w)},     {T(2 * w), T(-35 * w * L)}};
  return BuildNeedleList(device, list, needle, kNeedleTris, NeedleColour::Needle, timeOfDay);
}

int BuildOffsetNeedle(CDevice* device, int32_t list, int32_t timeOfDay, float w, float L) {
  // y grows downwards, so adding u lowers the tip and shoulders. With w = L = 1 they lie at -41
  // and -21 and the base at -13; the 55, 35 and 27 themselves are not scaled.
  const float u = 14 * w * L;
  const std::vector<DevicePoint> needle = {{0, T(u - 55)},         {T(-2 * w), T(u - 35)}, {T(-w), T(14 * w - 27)},
                                           {T(w), T(14 * w - 27)}, {T(2 * w), T(u - 35)}};
  return BuildNeedleList(device, list, needle, kNeedleTris, NeedleColour::Needle, timeOfDay);
}

int BuildTailNeedle(CDevice* device, int32_t first, int32_t timeOfDay, float w, float L) {
  const std::vector<DevicePoint> needle = {{0, T(-35 * w * L)},     {T(-2 * w), T(-31 * w * L)}, {T(-2 * w), T(-2 * w)},
                                           {T(2 * w), T(-2 * w)}, {T(2 * w), T(-31 * w * L)}};
  // The bar runs from 3w, the bottom edge of the hub, to 16w, the top edge of the knob, and so
  // joins the two.
  const std::vector<DevicePoint> bar = {
      {T(-2 * w), T(3 * w)}, {T(-2 * w), T(16 * w)}, {T(2 * w), T(16 * w)}, {T(2 * w), T(3 * w)}};
  return BuildNeedleList(device, first, needle, kNeedleTris, NeedleColour::Needle, timeOfDay) &&
         BuildNeedleList(device, first + 1, Hub(w), kHubTris, NeedleColour::Hub, timeOfDay) &&
         BuildNeedleList(device, first + 2, TailKnob(w), kHubTris, NeedleColour::Hub, timeOfDay) &&
         BuildNeedleList(device, first + 3, bar, kTailBarTris, NeedleColour::Tail, timeOfDay);
}

int BuildMiniAircraft(CDevice* device, int32_t list, int32_t timeOfDay) {
  // The 11 is written by hand and must equal the number of rows in kMiniAircraftTris.
  return BuildList(device, list, Points(kMiniAircraft), kMiniAircraftTris, 11, NeedleColour::Needle, timeOfDay,
                   kMiniAircraftMessage, kMiniAircraftMessage);
}

int BuildBugWedge(CDevice* device, int32_t list, int32_t timeOfDay, NeedleColour colour, const char* shapeMessage,
                  const char* pointsMessage) {
  return BuildList(device, list, Points(kBug), kBugTris, 1, colour, timeOfDay, shapeMessage, pointsMessage);
}
