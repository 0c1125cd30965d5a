/*
 * Serves a selected aircraft in two ways: it picks which of ten view directions lies nearest to
 * it, and it places a blinking marker on the line of sight towards it. Both look the aircraft up
 * by slot in the world on every call, so no pointer to it is kept between calls. The marker itself
 * is made on first use, kept by the plane and then only moved.
 */
#include "sim/plane/target_lock.h"

#include <cmath>

#include "core/model_files.h"
#include "core/units.h"
#include "render/model/model_instance.h"
#include "render/model/visual_pose.h"
#include "render/world/world.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr int32_t kMarkerModel = kShadowsModel, kMarkerList = 5;  // the markers are variants of the shadows
// The marker stands at a fixed distance along the line of sight, not at the target, and is shown
// only for targets beyond the minimum range.
constexpr float kMarkerMinRange = 1800.0f, kMarkerDistance = 2000.0f;
// In seconds: bright for the first 0.333 of each 0.6, dim for the rest.
constexpr float kBlinkPeriod = 0.6f, kBlinkBright = 0.333f;
// A place far away from the action where the unused marker waits, instead of being destroyed and
// made again.
constexpr Vec3 kParked{-1000000, -1000000, -20000};
constexpr int32_t kCockpitFamily = 0x100;


// The position of the first aircraft of the world with that slot.
bool FindAircraft(const CPlaneObject& plane, int32_t slot, Vec3& position) {
  // When no aircraft has the slot, position is left as it was, so the caller must check the
  // result. The position is copied out before the list is freed.
  bool found = false;
  ObjectListNode* list = plane.pWorld->GetObjectsOfKind(kKindAircraft);
  for (ObjectListNode* node = list; node; node = node->pNext) {
    const auto* other = static_cast<const CPlaneObject*>(node->pObject);
    if (other->nPlaneId != slot) continue;
    position = other->vPosition;
    found = true;
    break;
  }
  CWorld::FreeObjectList(&list);
  return found;
}

// Ahead, ahead and up, right, right and up, right rear, behind, left rear,
// left and up, left, up.
void SetLockViewDirections(CPlaneObject& plane) {
  const Vec3 x = Row(plane.mOrient, 0), r = Row(plane.mOrient, 1), z = Row(plane.mOrient, 2);
  // The third axis points down, hence u is its negative. The forward direction is tilted about 5
  // degrees below the nose (0.09 is the tangent).
  const Vec3 f = Unit(Plus(x, Times(z, 0.09f))), u = Times(z, -1);
  const float c37 = std::cos(37.5f * kDegreesToRadians), s37 = std::sin(37.5f * kDegreesToRadians);
  const float c30 = std::cos(30 * kDegreesToRadians), s30 = std::sin(30 * kDegreesToRadians);
  const float c70 = std::cos(70 * kDegreesToRadians), s70 = std::sin(70 * kDegreesToRadians);
  // These lie 30 degrees forward of straight right and straight left, which is 60 degrees off the
  // forward direction.
  const Vec3 rightAhead = Plus(Times(r, c30), Times(f, s30));
  const Vec3 leftAhead = Plus(Times(r, -c30), Times(f, s30));
  Vec3* d = plane.LockViewDir;
  d[0] = f;
  d[1] = Plus(Times(f, c37), Times(u, s37));
  d[2] = rightAhead;
  d[3] = Plus(Times(rightAhead, c37), Times(u, s37));
  d[4] = Plus(Times(f, -c70), Times(r, s70));
  // 110 degrees to the right of forward; the left rear direction d[6] lies at 120 degrees, and the
  // left one d[8] at 70.
  d[5] = Times(x, -1);
  d[6] = Minus(Times(f, -s30), Times(r, c30));
  d[7] = Plus(Times(leftAhead, c37), Times(u, s37));
  d[8] = Minus(Times(f, c70), Times(r, s70));
  d[9] = u;
}

void ShowMarker(CPlaneObject& plane, CModelInstance& marker, const Vec3& toTarget) {
  const Vec3 unit = Unit(toTarget);
  WriteIfChanged(marker.position, Plus(plane.vPosition, Times(unit, kMarkerDistance)), marker.positionChanged);
  // The blink runs on frame time and so keeps its pace at any frame rate.
  plane.fMarkerBlink += plane.fFrameDt;
  if (plane.fMarkerBlink > kBlinkPeriod) plane.fMarkerBlink = 0;
  marker.SelectVariant(plane.fMarkerBlink < kBlinkBright ? kMarkerBrightVariant : kMarkerDimVariant);
  // Both axes are perpendicular to the line of sight, so the marker stays face-on to the aircraft
  // wherever the target is.
  const Vec3 a = Unit(Cross(Row(plane.mOrient, 2), unit));
  const Vec3 b = Unit(Cross(a, unit));
  WriteIfChanged(marker.forward, a, marker.orientationChanged);
  WriteIfChanged(marker.right, b, marker.orientationChanged);
}

}  // namespace

void FollowLockedTarget(CPlaneObject& plane) {
  // Set before the look-up, so the lock follows the selection even when that aircraft is not
  // found; the view direction then keeps its last value.
  plane.LockedTarget = plane.SelectedPlaneId;
  Vec3 target;
  if (!FindAircraft(plane, plane.SelectedPlaneId, target)) return;
  SetLockViewDirections(plane);
  const Vec3 toTarget = Unit(Minus(target, plane.vPosition));
  // The dot product of unit vectors is the cosine of the angle between them, so the largest is the
  // nearest direction. Starting from 0 admits only directions within 90 degrees, and a tie keeps
  // the lower index.
  float best = 0;
  plane.LockDirection = -1;
  for (int32_t i = 0; i < 10; ++i) {
    const float dot = Vec3Dot(plane.LockViewDir[i], toTarget);
    if (dot > best) {
      best = dot;
      plane.LockDirection = i;
    }
  }
}

void PlaceTargetMarker(CPlaneObject& plane) {
  Vec3 target;
  if (!FindAircraft(plane, plane.SelectedPlaneId, target)) return;
  if (!plane.pTargetMarker) {
    plane.pTargetMarker = dynamic_cast<CModelInstance*>(plane.pWorld->CreateVisual(kMarkerModel, kMarkerList));
    if (plane.pTargetMarker) plane.pTargetMarker->SelectVariant(kMarkerMadeVariant);
    plane.bMarkerMade = 1;
  }
  CModelInstance* marker = plane.pTargetMarker;
  if (!marker) return;
  const Vec3 toTarget = Minus(target, plane.vPosition);
  // The camera object's view mode decides when there is one; otherwise the plane's own does.
  const bool inCockpit = (plane.pWorld->pCameraObject ? plane.pWorld->pCameraObject->ViewMode : plane.ViewMode) &
                         kCockpitFamily;
  if (Vec3Length(toTarget) > kMarkerMinRange && inCockpit) {
    ShowMarker(plane, *marker, toTarget);
  } else {
    WriteIfChanged(marker->position, kParked, marker->positionChanged);
  }
}
