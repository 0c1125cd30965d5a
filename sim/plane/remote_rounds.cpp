#include "sim/plane/remote_rounds.h"

#include <cmath>

#include "core/net_message.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Cross;
using plane_math::Minus;
using plane_math::SetRow;
using plane_math::ToWorld;
using plane_math::Unit;

namespace {

// A holder sends a state at least once a second while its aircraft flies.
constexpr float kLongestSilence = 3.0f;
// How far from its last state's time a round's clock may lie: the state
// that followed it may still be on its way. The clocks of the two machines
// may differ by this machine's uncertainty besides.
constexpr float kLongestLead = 1.5f;
// How far from the predicted centre of the aircraft a round may start: the
// guns' spread, and room for the few feet a sender lets its own prediction
// drift before it sends the next state.
constexpr double kGunReach = 100.0;
// How far the shooter's clock may be from the host's (s): its own measured
// uncertainty, which this machine does not know, half the shortest round
// trip of its recent exchanges with the host, within half a second on a
// poor link. The aircraft is predicted along its path to the round's clock
// read as this machine's, and may lie that time's flight off.
constexpr double kShooterClockUncertainty = 0.5;
// The widest angle between the nose and a round's flight relative to the
// aircraft: the guns' own angles and the turn since the last state.
constexpr float kWidestGunAngleCos = 0.866f;  // 30 degrees
// How far a round's speed relative to the aircraft may lie from the guns'
// muzzle speed: the change of the aircraft's own speed since its last
// state, ft/s.
constexpr double kMuzzleSpeedMargin = 300.0;

bool Alive(const CPlaneObject& shooter, float now) {
  return !shooter.bRemoved && !shooter.bDestroyed && shooter.fDamage < shooter.fStrength &&
         now - shooter.NetStateTime <= kLongestSilence && shooter.NetStateTime - now <= kLongestSilence;
}

Vec3 WorldVelocity(const CPlaneObject& shooter) {
  const Vec3 x = Unit(shooter.NetXAxis);
  const Vec3 y = Unit(shooter.NetYAxis);
  float axes[3][3];
  SetRow(axes, 0, x);
  SetRow(axes, 1, y);
  SetRow(axes, 2, Cross(x, y));
  return ToWorld(axes, shooter.NetBodyVelocity);
}

}  // namespace

bool IsRoundOfShooter(const CPlaneObject& shooter, const NetGunFire& round, float now, float clockUncertainty) {
  if (!Alive(shooter, now)) return false;
  const double lead = double(round.Clock) - double(shooter.NetExtrapolatedTo);
  if (!(std::fabs(lead) <= double(kLongestLead) + double(clockUncertainty))) return false;
  const Vec3 velocity = WorldVelocity(shooter);
  const double dx = round.X - (shooter.NetLastPosX + double(velocity.x) * lead);
  const double dy = round.Y - (shooter.NetLastPosY + double(velocity.y) * lead);
  const double dz = double(round.Z) - (double(shooter.NetLastPosZ) + double(velocity.z) * lead);
  const double reach =
      kGunReach + double(Vec3Length(velocity)) * (kShooterClockUncertainty + double(clockUncertainty));
  if (!(dx * dx + dy * dy + dz * dz <= reach * reach)) return false;
  const Vec3 outward = Minus(round.Velocity, velocity);
  const double muzzleSpeed = double(Vec3Length(outward));
  if (!(std::fabs(muzzleSpeed - double(CPlaneObject::kMuzzleSpeed)) <= kMuzzleSpeedMargin)) return false;
  return Vec3Dot(Unit(outward), Unit(shooter.NetXAxis)) >= kWidestGunAngleCos;
}
