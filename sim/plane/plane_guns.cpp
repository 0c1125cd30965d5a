// The guns: the human pilot's trigger, the AI pilots' fixed guns and their
// aiming turret guns. Each gun fires at its type's cadence; every shot is
// one round that flies on its own.

#include <algorithm>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Times;
using plane_math::ToBody;
using plane_math::ToWorld;

namespace {

constexpr int32_t kMachineGun = 0, kCannon = 115;
constexpr float kMachineGunInterval = 0.125f, kCannonInterval = 0.167f;  // s between rounds
constexpr int32_t kAIRoundLimit = 49;  // live rounds in the world beyond which the AI holds fire
constexpr float kAimLead = 0.1f;    // s of the target's flight
constexpr float kAimRaise = 0.05f;  // of the distance, upward
constexpr int32_t kEveryPlayer = 0;

int32_t GunCount(const CPlaneObject& p) { return std::clamp(p.NumGuns, 0, CPlaneObject::kMaxGuns); }

// The gun after GunIndex, from the first again past the last.
int32_t NextGun(const CPlaneObject& p) {
  const int32_t g = p.GunIndex + 1;
  return g < 0 || g > GunCount(p) - 1 ? 0 : g;
}

bool MayFire(const CPlaneObject& p, int32_t g, double t) {
  if (g >= GunCount(p)) return false;
  if (p.GunType[g] == kMachineGun) return t - p.fLastFireTime > kMachineGunInterval;
  if (p.GunType[g] == kCannon) return t - p.fLastCannonTime > kCannonInterval;
  return false;
}

int32_t AIKind(int32_t gunType) { return gunType == kCannon ? kOrdnanceAIShell : kOrdnanceAIBullet; }

bool AIMayShoot(const CPlaneObject& p) {
  return p.fDamage < p.fStrength && p.nAmmo >= 1 && p.pGame->NumLiveRounds <= kAIRoundLimit;
}

// A round of gun g flying along the unit direction d.
COrdnanceObj* MakeRound(CPlaneObject& p, int32_t g, int32_t kind, const Vec3& d) {
  auto* round = new COrdnanceObj(p.pGame, p.pExecuteList, p.pPostOffice, p.pGameHandle, p.pWorld, kind);
  round->vPosition = Plus(p.vPosition, ToWorld(p.mOrient, p.vGunPos[g]));
  round->PointAlong(d);
  round->vFlightVel = Plus(Times(d, p.fMuzzleSpeed[g]), p.vVelocity);
  round->Owner = p.nPlaneId;
  return round;
}

// The ammunition a shot used and the fire time of its gun's type.
void CountShot(CPlaneObject& p, int32_t gunType, double t) {
  if (p.CheckLimited(p.pGame, p.nPlaneId, CPlaneObject::kLimitAmmo) == 1) {
    p.nAmmo = std::max(p.nAmmo - p.RoundsPerShot, 0);
  }
  if (gunType == kMachineGun) {
    p.fLastFireTime = float(t);
  } else {
    p.fLastCannonTime = float(t);
  }
}

void SendGunFire(CPlaneObject& p, const COrdnanceObj& round) {
  const int32_t size = NetMsgSize(NETMSG_GUNFIRE);
  uint8_t* buffer = AllocNetBuffer(size);
  if (!buffer) return;
  NetGunFire fire;
  fire.Header.From = p.pGame->Session.OwnPlayerId;
  fire.Shooter = p.nPlaneId;
  fire.GunType = round.Kind;
  fire.X = round.vPosition.x;
  fire.Y = round.vPosition.y;
  fire.Z = round.vPosition.z;
  fire.Velocity = round.vFlightVel;
  fire.Clock = p.pGame->NetClock.Clock;
  fire.Write(buffer);
  p.NetSend(NETWORK_MESSAGE_CLASS, NETMSG_GUNFIRE, size, kEveryPlayer, buffer, p.pGame);
}

void HumanShot(CPlaneObject& p, int32_t g, double t) {
  p.GunIndex = g;
  if (p.pWorld->pCameraObject == &p && !p.bRemoved) {
    if (p.GunType[g] == kCannon) {
      p.Post(SOUND_CUE_MESSAGE_CLASS, kCannonSound);
    } else {
      p.bGunSound = 1;
      p.Post(SOUND_CUE_MESSAGE_CLASS, kMachineGunSound);
    }
  }
  const COrdnanceObj* round = MakeRound(p, g, p.GunType[g], ToWorld(p.mOrient, p.vGunDir[g]));
  if (p.pGame->IsNetworkGame()) SendGunFire(p, *round);
  CountShot(p, p.GunType[g], t);
}

// The two counters of the cockpit's muzzle flash alternate 1, 2 while the
// camera plane fires and run out to 0 otherwise.
void AdvanceGunFlash(CPlaneObject& p, bool firing) {
  for (int32_t& frame : p.GunFlashFrames) {
    if (firing) {
      frame = frame == 2 ? 1 : frame + 1;
    } else if (frame != 0) {
      ++frame;
    }
    if (frame > 3) frame = 0;
  }
}

void SetAmmoDigits(CPlaneObject& p) {
  const int32_t n = std::max(p.nAmmo, 0);
  p.AmmoDigits[0] = n % 10;
  p.AmmoDigits[1] = n % 100 / 10;
  p.AmmoDigits[2] = n % 1000 / 100;
  p.AmmoDigits[3] = n % 10000 / 1000;
}

}  // namespace

void CPlaneObject::FireGuns(CGame* game, int32_t fire) {
  const double t = pExecuteList->FrameTime;
  if (fire && nAmmo > 0 && !bTimeAccel) {
    const int32_t g = NextGun(*this);
    if (MayFire(*this, g, t)) HumanShot(*this, g, t);
  } else if (bGunSound) {
    bGunSound = 0;
    Post(SOUND_CUE_MESSAGE_CLASS, kGunsOffSound);
  }
  AdvanceGunFlash(*this, fire && pWorld->pCameraObject == this);
  SetAmmoDigits(*this);
}

void CPlaneObject::AIFireGuns() {
  if (!AIMayShoot(*this)) return;
  const double t = pExecuteList->FrameTime;
  const int32_t g = NextGun(*this);
  if (!MayFire(*this, g, t)) return;
  GunIndex = g;
  if (bTurretGun[g]) return;
  MakeRound(*this, g, AIKind(GunType[g]), ToWorld(mOrient, vGunDir[g]));
  CountShot(*this, GunType[g], t);
}

void CPlaneObject::AIAimedFire(CPlaneObject* target) {
  if (!target || !AIMayShoot(*this)) return;
  const double t = pExecuteList->FrameTime;
  Vec3 aim = Plus(Minus(target->vPosition, vPosition), Times(target->vVelocity, kAimLead));
  aim.z -= kAimRaise * Vec3Length(aim);
  Vec3 unitAim;
  Vec3Normalize(unitAim, aim);
  const Vec3 aimInBody = ToBody(mOrient, unitAim);
  const int32_t g = NextGun(*this);
  if (!MayFire(*this, g, t)) return;
  // The turret guns from g on, each at its own type's cadence, until one can
  // bear on the target.
  for (int32_t k = g; k < GunCount(*this); ++k) {
    GunIndex = k;
    if (!bTurretGun[k] || !MayFire(*this, k, t) || !(Vec3Dot(aimInBody, vGunDir[k]) > fTurretCone[k])) continue;
    MakeRound(*this, k, AIKind(GunType[k]), unitAim);
    CountShot(*this, GunType[k], t);
    return;
  }
}
