/*
 * Turns the plane's state, once per Update, into effect requests posted as global messages, and
 * plays nothing itself. Attach has to come first, since Update dereferences pPlane unchecked. The
 * position and airborne state of the last request are kept between calls, so bumps and take-off
 * changes are sent on a difference, while the vibration requests repeat each frame their condition
 * holds.
 */
#include "sim/plane/force_feedback_monitor.h"

#include <cmath>

#include "core/flight_event_messages.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/process.h"
#include "core/units.h"
#include "sim/plane/indicated_speed.h"
#include "sim/plane/plane_object.h"

namespace {

void Request(int32_t id, int32_t value1 = 0, float value2 = 0.0f) {
  PostGlobal(FLIGHT_EVENT_MESSAGE_CLASS, id, MessageValue::FromInt(value1), MessageValue::FromFloat(value2));
}

float HorizontalDistance(const Vec3& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

}  // namespace

CForceFeedbackMonitor::~CForceFeedbackMonitor() {
  pPlane = nullptr;
  pGame = nullptr;
}

void CForceFeedbackMonitor::Attach(CPlaneObject* plane) {
  pPlane = plane;
  pGame = GetGame();
  Reset(plane);
  Request(kFlightStartEffect);
}

// Storing the opposite airborne state makes the first Update that reaches the comparison see a
// change.
void CForceFeedbackMonitor::Reset(CPlaneObject* plane) {
  vLastPos = plane->vPosition;
  bLastAirborne = !plane->bAirborne;
}

// Each branch that ends with a return decides the frame's requests alone.
int CForceFeedbackMonitor::Update() {
  CPlaneObject& plane = *pPlane;
  if (plane.fHeightAboveGround < -5.0f) {
    Request(kImpactEffect);
    return 1;
  }
  if (plane.bOnGround && !plane.bAirborne) {
    // Compares distances from the world origin; vLastPos moves only with a bump, so slow rolling
    // still adds up to fBumpStep.
    if (std::fabs(HorizontalDistance(plane.vPosition) - HorizontalDistance(vLastPos)) >= fBumpStep) {
      vLastPos = plane.vPosition;
      Request(kGroundBumpEffect);
    }
    if (!plane.bJet) Request(kVibrationEffect, 0, plane.fThrottle);
    return 1;
  }
  if (plane.bDestroyed) {
    Request(kImpactEffect);
    return 1;
  }
  if (plane.fMach > 0.8f) Request(kVibrationEffect, 0, 1.0f);
  if (plane.fAlpha * kRadiansToDegrees > 14.0f && plane.fSpeed < 185.0f) Request(kStallBuffetEffect);
  const float k = IndicatedKnots(plane.fSpeed, plane.fAirDensity);
  if (plane.fBrakes == 1.0f && k > 350.0f && k < 600.0f) Request(kVibrationEffect, 0, 1.0f);
  if (plane.fFlaps > 0.0f && k > 180.0f && k < 350.0f) Request(kVibrationEffect, 0, 1.0f);
  // Cloud returns early: a pending take-off change or hit waits for a later frame.
  if (pGame && pGame->bClouds && plane.fAltitude > pGame->CloudBase && plane.fAltitude < pGame->CloudTop) {
    Request(kTurbulenceEffect, 0, kTurbulenceLevel);
    return 1;
  }
  if (plane.bAirborne != bLastAirborne) {
    bLastAirborne = plane.bAirborne;
    Request(kTakeOffChangeEffect);
  }
  if (plane.HitBy != -1) {
    // Whole degrees times 100: 1.5 rad is 85.9 degrees, sent as 8500.
    Request(kImpactEffect, int32_t(plane.HitAttitude[2] * kRadiansToDegrees) * 100);
    plane.HitBy = -1;
    plane.HitAttitude[0] = plane.HitAttitude[1] = plane.HitAttitude[2] = 0.0f;
  }
  return 1;
}
