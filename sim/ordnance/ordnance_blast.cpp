// Rockets, bombs and napalm burst where they meet the ground: the blast
// reaches every aircraft, target group and ship near it, and on land they
// leave a crater. Drop tanks only fall.

#include <cmath>
#include <cstdio>

#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "core/weapon_impact_messages.h"
#include "platform/debug_trace.h"
#include "render/model/model_instance.h"
#include "render/model/visual_pose.h"
#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Times;

namespace {

// The kinds BlastAround asks the world for; objects of other kinds are not asked.
constexpr uint32_t kBlastTargets = kKindAircraft | kKindTargetGroups | kKindShip;
constexpr float kNearBlast = 2640.0f, kFarthestBlast = 10000.0f;  // ft from the camera
constexpr float kNapalmSlowing = 0.94f;                            // per frame
constexpr int32_t kBombCrater = 0, kRocketCrater = 1;
constexpr float kStillFlight = 0.0001f;  // ft/s of level speed

}  // namespace

// Runs once per frame in two phases split by bKeyframed. In flight it steps and looks for the
// ground; the frame that goes below ground does the whole impact once. After that rockets and
// bombs stand still facing the camera, while napalm slides on.
void COrdnanceObj::FlyBlastKind() {
  if (bKeyframed) {
    if (Kind != kOrdnanceNapalm) {
      FaceCamera();
      return;
    }
    // The factor applies once per call, whatever fStep is: after 10 calls about 54 percent of the
    // speed is left. The downward part of the velocity is kept too, so each slide step can end
    // below ground and has to be raised again.
    vFlightVel = Times(vFlightVel, kNapalmSlowing);
    vPosition = Plus(vPosition, Times(vFlightVel, fStep));
    RaiseOntoGround();
    return;
  }
  const Vec3 before = FlightStep();
  const float h = HeightAboveGround();
  // The height is negative below ground. With z down, a round at z -95 over ground at z -100 has h
  // = -5, and adding h to z lifts it onto the surface.
  if (!(h < 0)) {
    DeleteWhenOlderThan(FindOrdnanceKind(Kind)->lifetime);
    return;
  }
  // Comes before the blast, surface, sound and crater steps, which all read vPosition as the point
  // of impact.
  BackToGround(before, h);
  bKeyframed = 1;
  BlastAround(before);
  const ImpactSurface surface = SurfaceBelow();
  StartImpact(ImpactFramesOf(Kind, surface));
  // From here fAge is the animation's clock. Execute advances the frames in this same call, so a
  // bomb that kept 10 s of flight time would be past its last land frame, which ends at 3.875 s,
  // and would be deleted unseen.
  fAge = 0;
  PlayBlastSound();
  Post(WEAPON_IMPACT_MESSAGE_CLASS, kWeaponImpact, MessageValue::FromInt(Owner), {}, this);
  if (surface == ImpactSurface::kLand) {
    float height = 0;
    Vec3 normal;
    pWorld->GetGroundHeight(vPosition, height, normal);
    MakeCrater(normal);
  }
}

// Every object near the burst is asked with the path mirrored behind the
// point before the step, the same path for all.
void COrdnanceObj::BlastAround(const Vec3& before) {
  // A step from z -10 to a burst at z 0 gives z -20, so the path handed over is twice the step
  // flown.
  const Vec3 mirrored = Minus(Times(before, 2), vPosition);
  ObjectListNode* list = pWorld->GetObjectsOfKind(kBlastTargets);
  for (ObjectListNode* node = list; node; node = node->pNext) {
    node->pObject->CheckHit(vPosition, fRadius, Owner, mirrored, Damage);
  }
  // The walk uses its own node pointer so that list still holds the head here, and the whole list
  // is released.
  CWorld::FreeObjectList(&list);
}

// A rocket's sound is posted at any distance. For bombs and napalm, exactly 2640 ft already takes
// the far sound, and from 10000 ft on nothing is posted.
void COrdnanceObj::PlayBlastSound() {
  if (Kind == kOrdnanceRocket) {
    Post(SOUND_CUE_MESSAGE_CLASS, kRocketImpactSound);
    return;
  }
  const CWorldObject* camera = pWorld->pCameraObject;
  const float d = Vec3Length(Minus(vPosition, camera ? camera->vPosition : pWorld->vCamPos));
  if (d < kNearBlast) {
    Post(SOUND_CUE_MESSAGE_CLASS, kNearBlastSound);
  } else if (d < kFarthestBlast) {
    Post(SOUND_CUE_MESSAGE_CLASS, kFarBlastSound);
  }
}

void COrdnanceObj::MakeCrater(const Vec3& groundNormal) {
  if (Kind == kOrdnanceNapalm) return;
  auto* crater = dynamic_cast<CModelInstance*>(pWorld->CreateVisual(kCraterModelIndex, kShadowList));
  // Shapes the bomb's own burst, not the crater, so it comes before the null check and happens
  // even when no crater could be made. Moving back along the path can leave the point below uneven
  // ground, hence the second raise.
  if (Kind == kOrdnanceBomb) {
    if (pVisual) pVisual->SetScale(0.5f, 0.5f, 2.5f);
    RaiseOntoGround();
  }
  if (!crater) return;
  char trace[96];
  std::snprintf(trace, sizeof trace, "Ordnance: %s crater at x=%.0f y=%.0f by %d\n",
                Kind == kOrdnanceBomb ? "bomb" : "rocket", double(vPosition.x), double(vPosition.y), Owner);
  platform::OutputDebugTrace(trace);
  if (Kind == kOrdnanceBomb) {
    crater->SelectVariant(kBombCrater);
    // A bomb crater lies level with fixed axes and doesn't use the ground normal, unlike the
    // rocket crater below.
    PlaceVisual(*crater, vPosition, {1, 0, 0}, {0, 1, 0});
    return;
  }
  crater->SelectVariant(kRocketCrater);
  crater->selfTransform = 1;
  // Up along the ground normal, forward along the level flight direction.
  Vec3 forward{vFlightVel.x, vFlightVel.y, 0};
  // A rocket falling straight down has no level direction to take the cross product with, so north
  // stands in.
  if (Vec3Length(forward) < kStillFlight) forward = {1, 0, 0};
  const Vec3 down = Times(groundNormal, -1);
  Vec3 across, right, ahead;
  // On level ground with forward north, right comes out east and ahead north. On a slope, ahead is
  // forward tilted into the surface.
  Vec3Normalize(right, Vec3Cross(across, down, forward));
  Vec3Cross(ahead, right, down);
  PlaceVisual(*crater, vPosition, ahead, right);
}

// Lands without blast, sound or crater, and is lifted straight up instead of back along its path.
// Once landed it stays put while Execute plays its frames.
void COrdnanceObj::FlyDropTank() {
  if (bKeyframed) return;
  FlightStep();
  const float h = HeightAboveGround();
  if (!(h < 0)) {
    DeleteWhenOlderThan(FindOrdnanceKind(Kind)->lifetime);
    return;
  }
  vPosition.z += h;
  StartImpact(ImpactFramesOf(Kind, SurfaceBelow()));
  fAge = 0;
}
