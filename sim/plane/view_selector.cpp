// The view selector of the world's camera object: a view asked for by a key
// or a command, the hat switch in cockpit and outside views, the cockpit
// view that follows a locked target, and the posts that switch the view
// and the cockpit panel.

#include "core/cockpit_view_messages.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "render/world/world.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kCockpitFamily = 0x100;
constexpr int32_t kHatForward = 0, kHatRight = 9000, kHatBack = 18000, kHatLeft = 27000;
constexpr int32_t kNone = -1;

// The cockpit view the hat leads to from the view on screen, by hat
// direction forward, right, back, left; kNone keeps the view.
struct HatRow {
  int32_t from;
  int32_t to[4];
};
constexpr HatRow kHatTable[] = {
    {0, {2, 3, 6, 9}},  {2, {20, 4, 0, 8}},     {20, {kNone, 4, 2, 8}}, {4, {2, kNone, 0, 8}},
    {8, {2, 4, 0, kNone}}, {6, {0, 5, kNone, 7}}, {3, {0, 5, 6, 9}},     {7, {0, 5, 6, 9}},
    {5, {0, 3, 6, 7}},  {9, {0, 3, 6, 7}},      {1, {0, 5, 6, 9}},      {10, {0, 5, 6, 9}},
    {11, {0, 5, 6, 9}},
};

// The cockpit views of LockDirection 0..9.
constexpr int32_t kLockViews[10] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 20};

// Forward, right, back, left as 0..3; -1 for any other hat value.
int32_t HatDirection(int32_t hat) {
  switch (hat) {
    case kHatForward: return 0;
    case kHatRight: return 1;
    case kHatBack: return 2;
    case kHatLeft: return 3;
    default: return -1;
  }
}

bool IsView(int32_t n) { return (n >= 0 && n <= 16) || n == 18 || n == 20; }

// Cockpit views 0-11 and 20 are codes 256 + n; outside views are n.
void ChooseView(CPlaneObject& plane, int32_t n) {
  plane.ViewCode = int16_t(n <= 11 || n == 20 ? kCockpitFamily + n : n);
  plane.PrevView = int16_t(n);
}

void DropLock(CPlaneObject& plane) {
  plane.bTargetLock = 0;
  plane.LockedTarget = -1;
}

void FollowHatInCockpit(CPlaneObject& plane, int32_t direction) {
  if (plane.bTargetLock || direction < 0) return;
  const int32_t onScreen = plane.ViewMode & 0xFF;
  for (const HatRow& row : kHatTable) {
    if (row.from != onScreen) continue;
    if (row.to[direction] != kNone) {
      ChooseView(plane, row.to[direction]);
      plane.Hat = -1;
    }
    break;
  }
}

void FollowHat(CPlaneObject& plane) {
  if (plane.PrevHat >= 0) return;
  const int32_t direction = HatDirection(plane.Hat);
  if (plane.ViewMode & kCockpitFamily) {
    FollowHatInCockpit(plane, direction);
    plane.bExternalTarget = 0;
  } else if (direction >= 0) {
    ChooseView(plane, 3 * direction);
    plane.Hat = -1;
    plane.bExternalTarget = 0;
    plane.pViewTarget = &plane;
  }
}

void FollowLock(CPlaneObject& plane) {
  if (plane.LockDirection >= 0 && plane.LockDirection < 10) {
    ChooseView(plane, kLockViews[plane.LockDirection]);
    plane.View = -1;
  }
  if (plane.Hat < 0) return;
  const int32_t direction = HatDirection(plane.Hat);
  if (direction >= 0) {
    ChooseView(plane, 3 * direction);
    plane.Hat = -1;
  }
  DropLock(plane);
}

// The cockpit panel of a cockpit view: views 0-9 their own, 10 and 11
// swapped, 20 the panel 14.
int32_t PanelOf(int32_t view) {
  if (view == 10) return 11;
  if (view == 11) return 10;
  if (view == 20) return kHidePanelToo;
  return view;
}

void ShowView(CPlaneObject& plane) {
  if (plane.ViewCode == plane.ViewMode) return;
  const bool cockpit = (plane.ViewCode & kCockpitFamily) != 0;
  plane.Post(COCKPIT_VIEW_MESSAGE_CLASS, cockpit ? kShowPanel : kHidePanel);
  PostSound(plane, cockpit ? kCockpitViewSound : kOutsideViewSound);
  plane.ViewMode = plane.ViewCode;
  if (cockpit) plane.Post(COCKPIT_VIEW_MESSAGE_CLASS, PanelOf(plane.ViewCode & 0xFF));
}

}  // namespace

void CPlaneObject::UpdateView() {
  if (pWorld->pCameraObject != this) return;
  if (View >= 0) {
    ReturnView = PrevView;
    if (IsView(View)) {
      ChooseView(*this, View);
      View = -1;
    }
    DropLock(*this);
  } else if (Hat >= 0) {
    FollowHat(*this);
  }
  if (bTargetLock && !bExternalTarget && !bRemoved) FollowLock(*this);
  ShowView(*this);
}
