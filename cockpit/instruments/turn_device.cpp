/*
 * Draws a slip ball with its highlight and a two-part bank needle as four polygon lists. The
 * constructor creates the lists, Setup places the dial and colours the ball, and the first Update
 * builds the shapes; each Update then moves them and adds them to the batch. A failure at any
 * stage sets bFailed, after which Update returns 0.
 */
#include "cockpit/instruments/turn_device.h"

#include "cockpit/instruments/dial_readings.h"
#include "cockpit/instruments/needle_shapes.h"
#include "cockpit/instruments/plane_readings.h"
#include "core/error_report.h"
#include "render/model/execute_batch.h"

namespace {

constexpr uint16_t S = D3DTRIFLAG_START;
constexpr uint16_t E = D3DTRIFLAG_EVEN;
constexpr float kScaledTurnFactor = 0.82f;

// BuildBall and BuildTurnNeedle each fill two consecutive lists, so the ball and highlight, and
// the needle and stem, must stay adjacent in this order.
enum List { kBall, kHighlight, kNeedle, kStem, kListCount };

const TriangleSpec kBallTris[] = {{0, 1, 2, S}, {0, 2, 3, E}, {0, 3, 4, E}, {0, 4, 5, E}, {0, 5, 6, E}, {0, 6, 7, E}};

}  // namespace

CTurnDevice::CTurnDevice() {
  if (CreatePolygons(kListCount)) return;
  ReportError("ERROR 100-10 - Could not create polygon lists for CTurnDevice!");
  bFailed = 1;
}

void CTurnDevice::Setup(const int32_t* rect, const int32_t* centre) {
  SetupDial(rect, centre);
  // After a failed constructor the lists may not exist, so they must not be coloured.
  if (bFailed) return;
  pPolygons[kBall].SetColour(20, 20, 20);
  pPolygons[kHighlight].SetColour(60, 60, 60);
}

int CTurnDevice::BuildBall(int32_t first) {
  for (int32_t i = first; i < first + 2; ++i) {
    DevicePolygonArrays arrays;
    // Only draw arrays are made: PlaceBall writes screen points directly, so no unturned shape is
    // needed.
    if (!AllocateDrawArrays(arrays, 8, 6)) {
      ReportError("Could not allocate memory for the ball polygon.");
      return 0;
    }
    FinishPolygon(pPolygons[i], std::move(arrays), 8, kBallTris, 6);
  }
  return 1;
}

int CTurnDevice::Update(CExecuteBatch* batch, platform::Surface* overlay) {
  if (!bBuilt && !bFailed) {
    const int ball = BuildBall(kBall);
    // The needle's colour is fixed here by the time of day at building; later updates only turn
    // it.
    const int needle = BuildTurnNeedle(this, kNeedle, ReadPlane(pPlane).nTimeOfDay, 1.5f, 1.25f);
    if (ball && needle) {
      bBuilt = 1;
    } else {
      bFailed = 1;
    }
  }
  if (bFailed) return 0;
  const PlaneReadings plane = ReadPlane(pPlane);
  const BallPosition ball = SlipBallPosition(pPlane ? -plane.fBeta : 0.0f, ptCentre.x, ptCentre.y);
  PlaceBall(kBall, ball.x, ball.y, 4, 5);
  batch->Add(&pPolygons[kBall].Batch);
  // Smaller by one pixel on every side and added after the ball, which leaves a dark rim.
  PlaceBall(kHighlight, ball.x, ball.y, 3, 4);
  batch->Add(&pPolygons[kHighlight].Batch);
  const float needle = TurnNeedleAngle(pPlane ? plane.fRoll : 0.0f);
  for (int32_t i = kNeedle; i <= kStem; ++i) {
    RotatePolygonScaled(i, needle * kDegreesToRadians, &ptCentre, kScaledTurnFactor);
    batch->Add(&pPolygons[i].Batch);
  }
  return 1;
}

// An octagon about (x, y): flat top and bottom two pixels wide, sides at
// halfWidth, corners cut halfHeight - 2 from the middle.
void CTurnDevice::PlaceBall(int32_t list, int32_t x, int32_t y, int32_t halfWidth, int32_t halfHeight) {
  // The ball's half height of 5 gives a cut of 3, the highlight's 4 a cut of 2.
  const int32_t cut = halfHeight - 2;
  const int32_t points[8][2] = {{x - 1, y - halfHeight}, {x + 1, y - halfHeight}, {x + halfWidth, y - cut},
                                {x + halfWidth, y + cut}, {x + 1, y + halfHeight}, {x - 1, y + halfHeight},
                                {x - halfWidth, y + cut}, {x - halfWidth, y - cut}};
  for (int32_t v = 0; v < 8; ++v) pPolygons[list].SetScreenPoint(v, float(points[v][0]), float(points[v][1]));
}
