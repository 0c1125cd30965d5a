/*
 * Decides whether a round's step between two points struck an aircraft and applies what follows.
 * CheckHit rules out the misses, posts the sounds and records the shooter, adds the damage, and
 * last judges destruction on the new total. WoundRoll and FailureRoll run before that judgement,
 * only when damage counts for the aircraft, and draw against DamagePercent.
 */
#include <cmath>
#include <cstdio>

#include "core/mission_events.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "platform/debug_trace.h"
#include "platform/input/event_source.h"
#include "platform/random.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_packets.h"
#include "sim/plane/plane_world.h"

using plane_math::Minus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kNearBox = 300.0f;
constexpr int32_t kTargetLockFrames = 30;

bool Near(const Vec3& r) {
  return std::fabs(r.x) < kNearBox && std::fabs(r.y) < kNearBox && std::fabs(r.z) < kNearBox;
}

// Each round that strikes an aircraft, with the damage it now carries, so a
// run's trace tells the hits from the misses.
void TraceHit(const CPlaneObject& victim, int32_t shooter) {
  char line[128];
  std::snprintf(line, sizeof line, "Hit: victim=%d shooter=%d damage=%.0f strength=%.0f pass=%llu\n", victim.nPlaneId,
                shooter, double(victim.fDamage), double(victim.fStrength),
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}

}  // namespace

int CPlaneObject::CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
                           int32_t damage) {
  if (shooter == nPlaneId) return 0;
  Vec3 path;
  Vec3Normalize(path, Minus(currentPoint, previousPoint));
  if (bInvulnerable) return 0;
  const Vec3 r1 = Minus(vPosition, currentPoint);
  const Vec3 r0 = Minus(vPosition, previousPoint);
  if (!Near(r1)) return 0;
  // The centre must lie ahead of the step's start and behind its end, so only the step that passes
  // it can hit. From x = 0 to 100 past a centre at 60 the products are 60 and -40; a step ending
  // at 50 gives 10 for r1 and misses.
  if (!(Vec3Dot(path, r1) < 0 && Vec3Dot(path, r0) > 0)) return 0;
  const Vec3 closest = Minus(currentPoint, Times(path, Vec3Length(r1)));
  const Vec3 w = Minus(vPosition, closest);
  const float half[3] = {vHalfSize.x, vHalfSize.y, vHalfSize.z};
  for (int axis = 2; axis >= 0; --axis) {
    // The offset is taken along the body axes, so the box turns with the aircraft. The radius
    // widens it: a half height of 8 and a radius of 2 accept offsets below 10.
    if (!(std::fabs(Vec3Dot(w, Row(mOrient, axis))) < half[axis] + radius)) return 0;
  }

  CPlaneObject* human = HumanPlaneOf(pWorld);
  if (human && shooter == human->nPlaneId) Post(SOUND_CUE_MESSAGE_CLASS, kHitScoredSound);
  if (human == this) {
    if (NextHitSound < kFirstHitSound || NextHitSound > kLastHitSound) NextHitSound = kFirstHitSound;
    Post(SOUND_CUE_MESSAGE_CLASS, NextHitSound);
    NextHitSound = SoundAfter(NextHitSound, 1);
    if (pAIPilot) pAIPilot->nLockCount = kTargetLockFrames;
    HitBy = shooter;
    GetAttitude(HitAttitude[0], HitAttitude[1], HitAttitude[2]);
  }
  LastHitBy = shooter;

  if (CheckLimited(pGame, nPlaneId, kLimitDamage) == 1) {
    const float before = fDamage;
    fDamage += float(damage);
    // Only the hit that carries the damage across the strength sends the packet: with a strength
    // of 20, going from 15 to 23 does, from 23 to 31 does not.
    if (fDamage >= fStrength && before < fStrength && bLocal) SendKillPacket(*this, shooter);
    if (fDamage > 0.25f * fStrength) {
      Post(MISSION_EVENT_MESSAGE_CLASS, kEventHeavyDamage, MessageValue::FromInt(shooter), EventValue2(nPlaneId));
    }
    WoundRoll();
    FailureRoll();
  }
  TraceHit(*this, shooter);
  if (fDamage >= fStrength) {
    if (!bHuman) {
      // The hit that destroys the aircraft reports the kill; rounds into the
      // falling wreck report none, so the kill stays with its maker.
      if (!bDestroyed)
        Post(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed, MessageValue::FromInt(shooter), EventValue2(nPlaneId));
      bDestroyed = 1;
    } else {
      // The remainder exceeds 75 in 24 cases of 100, and it destroys the aircraft only while the
      // engine runs. Otherwise the engine stops, and as long as it stays stopped no further hit
      // sets bDestroyed here.
      if (platform::Rand() % 100 > 75 && bEmergencyPower) {
        bDestroyed = 1;
      } else {
        bEmergencyPower = 0;
        fThrust = 0;
        bHydraulicFailure = 1;
      }
      WarningLamp2 = 1;
    }
  }
  return 1;
}

namespace {

// Whole percent of the strength that the damage has reached; a strength of
// 0 or less counts as fully damaged, so no division can fail.
int32_t DamagePercent(const CPlaneObject& plane) {
  if (!(plane.fStrength > 0)) return 100;
  const float percent = plane.fDamage / plane.fStrength * 100.0f;
  // The limits come before the conversion because a float beyond the range of int32_t has no
  // defined integer result.
  return int32_t(percent < 100000.0f ? (percent > -100000.0f ? percent : -100000.0f) : 100000.0f);
}

}  // namespace

void CPlaneObject::WoundRoll() {
  if (!bHuman) return;
  // The draw runs from 25 to 1499, so damage up to 25 percent never wounds; at 100 percent 75 of
  // the 1475 values do.
  if (DamagePercent(*this) > platform::Rand() % 1475 + 25) {
    bPilotWounded = 1;
    Post(MISSION_EVENT_MESSAGE_CLASS, kEventWounded, MessageValue::FromInt(nPlaneId), EventValue2(nPlaneId));
  }
}

void CPlaneObject::FailureRoll() {
  if (!bHuman) return;
  // The draw runs from 25 to 149, so at 100 percent 75 of the 125 values go on to a failure.
  if (DamagePercent(*this) <= platform::Rand() % 125 + 25) return;
  const int failure = platform::Rand() % 10;
  if (failure <= 2) {
    bOilFailure = 1;
  } else if (failure <= 5) {
    bSmallFuelLeak = 1;
  } else if (failure <= 7) {
    bLargeFuelLeak = 1;
  } else {
    bHydraulicFailure = 1;
  }
}
