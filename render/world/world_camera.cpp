// The world's camera: once a frame, between the simulation and the view, it
// places the eye from the object that carries the camera. Cockpit views put
// the eye inside that object and look along fixed directions of its body;
// external views fly a spring-damped camera toward a goal around the
// tracked object (its pViewTarget) and look at it. Every rate is per frame.

#include <cmath>

#include "core/aircraft_type_table.h"
#include "core/game.h"
#include "core/units.h"
#include "render/model/visual_instance.h"
#include "render/world/world.h"
#include "render/world/world_object.h"

Vec3 CWorld::FlyByPoint{0, 0, 0};

namespace {

constexpr int32_t kExternalFamily = 0, kCockpitFamily = 1;
constexpr int32_t kFlyByView = 19;
constexpr AircraftTypeCode kHiddenAircraftType = kEverstonTypeCode;
constexpr float kMaxVelocityChange = 5.0f;  // ft per frame per frame
constexpr float kMaxVelocity = 20.0f;       // ft per frame
constexpr float kJumpDistance = 1000.0f;
constexpr float kTilt = 0.09f;              // cockpit eye line toward the belly

Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Scale(const Vec3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 Unit(const Vec3& v) {
  Vec3 u;
  return Vec3Normalize(u, v);
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
  Vec3 c;
  return Vec3Cross(c, a, b);
}
// At most `limit` long.
Vec3 Limited(const Vec3& v, float limit) { return Vec3Length(v) > limit ? Scale(Unit(v), limit) : v; }

Vec3 Row(const CWorldObject& object, int i) {
  return {object.mOrient[i][0], object.mOrient[i][1], object.mOrient[i][2]};
}

void SetVisible(CWorldObject& object, int32_t visible) {
  if (object.pVisual) object.pVisual->visible = visible;
}

bool IsAircraft(const CWorldObject& object) { return (object.nKind & kKindAircraft) != 0; }

}  // namespace

int CWorld::Execute() {
  if (!pGame->bFlight && !pGame->bAircraftInfo) return 1;
  if (bCameraSet) {
    bCameraSet = 0;
    return 1;
  }
  // A flight whose world names no camera object keeps the last camera.
  if (!pGame->bFlight || !pCameraObject) return 1;
  const int32_t family = (uint16_t(pCameraObject->ViewMode) >> 8) & 0xFF;
  const int32_t view = pCameraObject->ViewMode & 0xFF;
  // The fixed point is chosen anew each time the fly-by view is entered, by
  // the object it then looks at: a second crash of a flight is watched from
  // beside it, not from where the first one was.
  if (family != kExternalFamily || view != kFlyByView) bFlyByFixed = 0;
  if (family == kExternalFamily) FollowFromOutside(view);
  if (family == kCockpitFamily) LookFromCockpit(view);
  return 1;
}

void CWorld::FollowFromOutside(int32_t view) {
  CWorldObject& target = pCameraObject->pViewTarget ? *pCameraObject->pViewTarget : *pCameraObject;
  const Vec3 p = target.vPosition;
  const Vec3 n = Row(target, 0), r = Row(target, 1), d = Row(target, 2);
  const float s = target.fViewDistance;

  const Vec3 toTarget = Sub(vPrevTargetPos, vCamPos);
  Vec3 carried = Sub(p, vPrevTargetPos);
  SetVisible(target, 1);
  const bool newTarget = &target != pLastTracked;
  bool reset = newTarget;
  if (IsAircraft(target)) {
    reset = newTarget ? !target.bHuman : (target.bHuman && bCockpitView);
    if (newTarget && target.bHuman) bCockpitView = 0;
  }
  if (reset) {
    bCockpitView = 0;
    vCamPos = Add(Sub(p, Scale(n, 60)), Scale(r, 10));
    carried = {0, 0, 0};
  }
  if ((IsAircraft(target) && target.nAircraftType == kHiddenAircraftType) || view == kFlyByView) SetVisible(target, 0);
  vPrevTargetPos = p;
  pLastTracked = &target;

  switch (view) {
    case 12: vCamGoal = Sub(Sub(p, Scale(n, 0.5f * s)), Scale(d, 0.125f * s)); break;
    case 13: vCamGoal = Sub(Add(p, Scale(r, 0.75f * s)), Scale(d, 0.25f * s)); break;
    case 14: vCamGoal = Sub(Add(p, Scale(n, 0.75f * s)), Scale(d, 0.25f * s)); break;
    case 15: vCamGoal = Sub(Sub(p, Scale(r, 0.75f * s)), Scale(d, 0.25f * s)); break;
    case 16: vCamGoal = Sub(Sub(p, Scale(d, 1.5f * s)), Scale(n, 0.125f * s)); break;
    case kFlyByView:
      if (!bFlyByFixed) {
        bFlyByFixed = 1;
        vCamPos = Sub(Add(p, Scale(n, 0.5f * s)), Scale(d, 0.75f * s));
        carried = {0, 0, 0};
        FlyByPoint = {p.x + 750, p.y, p.z};
      }
      vCamGoal = {FlyByPoint.x, FlyByPoint.y, p.z - 250};
      break;
    default: break;  // the last goal stays
  }

  // Damped approach: pushed away inside the minimum distance, carried with
  // the target, pulled toward the goal.
  const float distance = Vec3Length(toTarget);
  const Vec3 push =
      distance >= CamMinDistance ? Vec3{0, 0, 0} : Scale(Unit(toTarget), -(CamMinDistance - distance) * CamPush);
  vCamPos = Add(vCamPos, carried);
  const Vec3 pull = Add(Scale(Sub(vCamGoal, vCamPos), CamSpring), push);
  const Vec3 change = Limited(Sub(pull, Scale(vCamVelocity, CamDamping)), kMaxVelocityChange);
  vCamVelocity = Limited(Add(vCamVelocity, change), kMaxVelocity);
  vCamPos = Add(vCamPos, vCamVelocity);

  if (IsAircraft(target)) {
    if (Vec3Length(Sub(vCamPos, vCamGoal)) > kJumpDistance && view != kFlyByView) {
      vCamPos = Add(Add(p, Scale(n, 600)), Scale(r, 100));
      vCamVelocity = {0, 0, 0};
    }
    const float h = target.fHeightAboveGround;
    if (h < 5.0f && p.z + h - 5 < vCamPos.z) vCamPos.z = p.z + h - 10;
  }
  vCamForward = Unit(Sub(p, vCamPos));
  const Vec3 up = view == kFlyByView ? Vec3{0, 0, 1} : d;
  vCamRight = Unit(Scale(Cross(vCamForward, up), -1));
}

void CWorld::LookFromCockpit(int32_t view) {
  CWorldObject& carrier = *pCameraObject;
  bCockpitView = 1;
  SetVisible(carrier, 0);
  vCamPos = Add(carrier.vPosition, carrier.vEyeOffset);
  const Vec3 n = Row(carrier, 0), r = Row(carrier, 1), d = Row(carrier, 2);
  const Vec3 f0 = Unit(Add(n, Scale(d, kTilt)));
  const Vec3 r0 = r;
  const Vec3 d0 = Unit(Sub(d, Scale(n, kTilt)));
  const Vec3 u = Scale(d0, -1);
  const float c30 = std::cos(30 * kDegreesToRadians), s30 = std::sin(30 * kDegreesToRadians);
  const float c45 = std::cos(45 * kDegreesToRadians), s45 = std::sin(45 * kDegreesToRadians);
  const float c70 = std::cos(70 * kDegreesToRadians), s70 = std::sin(70 * kDegreesToRadians);
  // Looks along f with `right` to its right.
  auto look = [this](const Vec3& f, const Vec3& right) {
    vCamForward = f;
    vCamRight = right;
  };
  // Looks along f with the right vector f x up.
  auto lookLevel = [&](const Vec3& f) { look(f, Cross(f, u)); };
  // Looks up at 45 degrees toward a horizontal direction t.
  auto lookUpToward = [&](const Vec3& t) { look(Add(Scale(u, s45), Scale(t, c45)), Cross(t, u)); };

  switch (view) {
    case 0: look(f0, r0); break;
    case 1: look(Add(Scale(f0, c30), Scale(d0, s30)), r0); break;
    case 2: look(Sub(Scale(f0, c45), Scale(d0, s45)), r0); break;
    case 3: lookLevel(Add(Scale(r0, c30), Scale(f0, s30))); break;
    case 4: lookUpToward(Add(Scale(f0, s30), Scale(r0, c30))); break;
    case 5: lookLevel(Add(Scale(f0, -c70), Scale(r0, s70))); break;
    case 6: look(Scale(n, -1), Scale(r, -1)); break;
    case 7: lookLevel(Scale(Add(Scale(f0, s30), Scale(r0, c30)), -1)); break;
    case 8: lookUpToward(Sub(Scale(f0, s30), Scale(r0, c30))); break;
    case 9: lookLevel(Sub(Scale(f0, c70), Scale(r0, s70))); break;
    case 20: look(u, r0); break;
    default: break;  // the vectors stay
  }
}
