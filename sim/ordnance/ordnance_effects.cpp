// The burst of a flak shell or of an aircraft exploding in the air, and the
// fire of a damaged ship or a destroyed ground target: both stand where they
// were made, face the camera and play their animation once.

#include <optional>

#include "core/sound_ids.h"
#include "platform/random.h"
#include "render/model/visual_instance.h"
#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"

using plane_math::Minus;
using plane_math::Times;

namespace {

constexpr float kHitBurstHearing = 200.0f, kNearBurst = 500.0f, kMiddleBurst = 1000.0f, kFarthestBurst = 10000.0f;

std::optional<SoundId> BurstSound(bool hitAircraft, float d) {
  if (hitAircraft) return d < kHitBurstHearing ? std::optional(kHitBurstSound) : std::nullopt;
  if (!(d < kFarthestBurst)) return std::nullopt;
  if (d > kMiddleBurst) return kFarBurstSound;
  if (d > kNearBurst) return kMiddleBurstSound;
  return kNearBurstSound;
}

}  // namespace

void COrdnanceObj::Burst() {
  if (!bKeyframed) {
    vFlightVel = {0, 0, -1};
    const OrdnanceKindInfo& burst = *FindOrdnanceKind(kOrdnanceBurst);
    fRadius = burst.radius;
    Damage = burst.damage;
    // Each aircraft is asked with the burst's point as the current point
    // and, as the previous one, that point mirrored through the aircraft:
    // every aircraft in the test box around the burst is then alongside
    // the path, on whichever side of the burst it is.
    bool hitAircraft = false;
    ObjectListNode* list = pWorld->GetObjectsOfKind(kKindAircraft);
    for (ObjectListNode* node = list; node; node = node->pNext) {
      const Vec3 mirrored = Minus(Times(node->pObject->vPosition, 2), vPosition);
      if (node->pObject->CheckHit(vPosition, fRadius, Owner, mirrored, Damage)) hitAircraft = true;
    }
    CWorld::FreeObjectList(&list);
    const float r = float(platform::Rand() % 100) * 0.01f - 0.5f;
    const std::optional<SoundId> sound = BurstSound(hitAircraft, Vec3Length(Minus(vPosition, pWorld->vCamPos)));
    if (sound) Post(SOUND_CUE_MESSAGE_CLASS, *sound);
    StartImpact(ImpactFramesOf(Kind, ImpactSurface::kLand));
    const float s = 2 * r + 2;
    if (pVisual) pVisual->SetScale(s, s, s);
  }
  FaceCamera();
}

void COrdnanceObj::BurnFire() {
  if (!bKeyframed) {
    StartImpact(ImpactFramesOf(Kind, ImpactSurface::kLand));
    if (pVisual) pVisual->SetScale(fEffectScale, fEffectScale, fEffectScale);
  }
  FaceCamera();
}
