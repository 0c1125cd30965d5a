// Network dead reckoning: the state block of the world object base holds
// the last state received for a remote aircraft, or the last state sent for
// a local one, moved on the way every peer moves it.

#include <cmath>

#include "core/game.h"
#include "core/rotate_axes.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/state_gaps.h"

using plane_math::Plus;
using plane_math::SetRow;
using plane_math::Times;
using plane_math::ToWorld;

namespace {

constexpr float kMaxRate = 8.0f;
constexpr float kDriftFeet = 1.0f;
constexpr float kMaxSilence = 1.0f;        // s between sends at most
constexpr float kMinSpacing = 0.0833f;     // s between sends at least
// Compared with the dot product of two unit axes, so a smaller value means more than 2 degrees
// apart.
constexpr float kAxisTolerance = 0.999391f;  // cos 2 degrees

Vec3 Scaled(const Vec3& v, float k) { return Times(v, k); }

}  // namespace

// Moves the reckoned state on by e seconds; e may be negative, as TakeFrameStep allows -5 to 5.
// Velocity and acceleration are kept in body axes and turned into world axes for the position.
void AdvanceNetState(CPlaneObject& plane, float e, bool applyToAircraft, float decay) {
  plane.NetBodyVelocity = Plus(plane.NetBodyVelocity, Scaled(plane.NetBodyAccel, e));
  // Copied before the decay, so this step's position still uses the undecayed acceleration.
  const Vec3 bodyAccel = plane.NetBodyAccel;
  // Applied once a call whatever e is: with a decay of 0.5, two calls leave a quarter, however
  // short they are.
  plane.NetBodyAccel = Scaled(plane.NetBodyAccel, decay);
  const float rate = Vec3Length(plane.NetRates);
  // Scales all three rates alike to keep the turn axis: a length of 16 gives a factor of 0.5.
  if (rate > kMaxRate) plane.NetRates = Scaled(plane.NetRates, kMaxRate / rate);

  Vec3 x, y, z;
  Vec3Normalize(x, plane.NetXAxis);
  Vec3Normalize(y, plane.NetYAxis);
  Vec3Cross(z, x, y);
  float axes[3][3];
  SetRow(axes, 0, x);
  SetRow(axes, 1, y);
  SetRow(axes, 2, z);
  // Uses the attitude from the start of the step, so this must come before RotateAxes turns the
  // axes.
  const Vec3 velocity = ToWorld(axes, plane.NetBodyVelocity);
  const Vec3 accel = ToWorld(axes, bodyAccel);
  RotateAxes(plane.NetRates, x, y, z, e);
  plane.NetXAxis = x;
  plane.NetYAxis = y;

  const double half = 0.5 * double(e) * double(e);
  plane.NetLastPosX += double(velocity.x) * e + double(accel.x) * half;
  plane.NetLastPosY += double(velocity.y) * e + double(accel.y) * half;
  plane.NetLastPosZ += float(double(velocity.z) * e + double(accel.z) * half);
  // With false only the reckoned state moves, leaving the aircraft's real motion for Drifted to
  // compare it with.
  if (!applyToAircraft) return;

  plane.vBodyVelocity = plane.NetBodyVelocity;
  plane.vRates = plane.NetRates;
  plane.vVelocity = velocity;
  plane.vWorldRates = ToWorld(axes, plane.NetRates);
  SetRow(plane.mOrient, 0, x);
  SetRow(plane.mOrient, 1, y);
  SetRow(plane.mOrient, 2, z);
  MoveTo(plane, plane.NetLastPosX, plane.NetLastPosY, plane.NetLastPosZ);
}

namespace {

bool Drifted(const CPlaneObject& plane, const CGame& game) {
  const bool moved = std::fabs(plane.NetLastPosX - plane.vPositionD[0]) > kDriftFeet ||
                     std::fabs(plane.NetLastPosY - plane.vPositionD[1]) > kDriftFeet ||
                     std::fabs(plane.NetLastPosZ - plane.vPosition.z) > kDriftFeet;
  const bool silent = game.NetClock.Clock - plane.NetStateTime > kMaxSilence;
  // World z grows downward, so this holds when the ground is less than a second away: sinking at
  // 30 with 20 of height left counts.
  const bool sinkingToGround = plane.vVelocity.z > plane.fHeightAboveGround && plane.fSpeed > 10;
  const bool turned = Vec3Dot(plane.NetXAxis, plane_math::Row(plane.mOrient, 0)) < kAxisTolerance ||
                      Vec3Dot(plane.NetYAxis, plane_math::Row(plane.mOrient, 1)) < kAxisTolerance;
  return moved || silent || sinkingToGround || turned;
}

}  // namespace

// The spacing test comes first, so even a steadily drifting aircraft sends at most about 12 times
// a second. A send also restarts the reckoning from the true state, which brings the measured
// drift back to zero.
void SendStateWhenDrifted(CPlaneObject& plane, const PlaneFrame& frame) {
  const CGame& game = *plane.pGame;
  if (game.NetClock.Clock - plane.NetStateTime < kMinSpacing) return;
  if (!Drifted(plane, game)) return;
  plane.NetLastPosX = plane.vPositionD[0];
  plane.NetLastPosY = plane.vPositionD[1];
  plane.NetLastPosZ = plane.vPosition.z;
  plane.NetBodyVelocity = plane.vBodyVelocity;
  plane.NetBodyAccel = plane.vBodyAccel;
  plane.NetRates = plane.vRates;
  plane.NetXAxis = plane_math::Row(plane.mOrient, 0);
  plane.NetYAxis = plane_math::Row(plane.mOrient, 1);
  // Needs the stamp of the previous send, so it must run before NetStateTime is overwritten.
  TraceLateOwnState(plane.NetStateTime, game.NetClock.Clock);
  plane.NetStateTime = plane.NetExtrapolatedTo = game.NetClock.Clock;
  plane.SendStatePacket(plane.pGame, &plane);
}
