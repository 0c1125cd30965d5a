#include <cstdio>
#include <cstring>

#include "core/cockpit_view_messages.h"
#include "core/control_messages.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "core/units.h"
#include "platform/text/gdi_context.h"
#include "render/world/world.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr int32_t kReturnKey = 'r';
constexpr int32_t kLandKey = 'P';
constexpr int32_t kCockpitFamily = 0x100;
constexpr float kHitRange = 300.0f;

// The outside view a key asks for, or -1.
int16_t ViewForKey(int32_t key) {
  switch (key) {
    case 0x62: case 0x71: return 12;
    case 0x66: case 0x72: return 13;
    case 0x73: return 14;
    case 0x64: case 0x74: return 15;
    case 0x68: case 0x75: return 16;
    default: return -1;
  }
}

// Whether a distance along an axis lies strictly within the limit.
bool Within(float along, float limit) { return -limit < along && along < limit; }

}  // namespace

// P puts the player's pilot on the ground at once and reports its landing,
// so nobody has to watch the whole descent under the chute; r (programmers
// only) returns the player to the aircraft. View keys choose the outside
// view.
int CBailOutObj::ReadControlMsgs() {
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (message.MsgClass != CONTROL_MESSAGE_CLASS) continue;
    if (message.MsgId == kControlChar) {
      if (message.Value1 == kReturnKey && pGame->bIsProgrammer) EndBailOutView();
      if (message.Value1 == kLandKey && IsCamera()) {
        float height;
        Vec3 normal;
        pWorld->GetGroundHeight(vPosition, height, normal);
        vPosition.z += height;
        LandingOutcome(vPosition.x, vPosition.y, vPosition.z, pPlane->nPlaneId, pGame, pWorld);
        bLanded = 1;
      }
    } else if (message.MsgId == kControlKeyDown && IsCamera()) {
      bViewChosen = 1;
      RequestedView = ViewForKey(message.Value1);
    }
  }
  return 1;
}

void CBailOutObj::UpdateView() {
  if (!IsCamera()) return;
  if (RequestedView >= 12 && RequestedView <= 16) View = RequestedView;
  RequestedView = -1;
  if (View == ViewMode) return;
  const bool cockpit = View & kCockpitFamily;
  Post(COCKPIT_VIEW_MESSAGE_CLASS, cockpit ? kShowPanel : kHidePanel);
  Post(SOUND_CUE_MESSAGE_CLASS, cockpit ? kCockpitViewSound : kOutsideViewSound);
  ViewMode = View;
}

// The player is back in the aircraft and this pilot goes.
void CBailOutObj::EndBailOutView() {
  if (!bPlayerPilot) return;
  CPlaneObject& aircraft = *pPlane;
  aircraft.bCanopyOpen = 0;
  aircraft.hReadoutText = nullptr;
  Post(SOUND_CUE_MESSAGE_CLASS, kReturnToAircraftSound);
  aircraft.bBailedOut = 0;
  pWorld->pCameraObject = &aircraft;
  RequestDeletion();
}

// A round's path from previousPoint to currentPoint hits the pilot when it
// has passed the pilot and its closest approach lies within the hit box
// grown by the round's radius. The own aircraft's guns never hit the pilot.
int CBailOutObj::CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
                          int32_t damage) {
  if (IsLinkedMode(pGame->GameMode)) return 0;
  if (shooter == pPlane->nPlaneId) return 0;
  const Vec3 delta = Minus(vPosition, currentPoint);
  if (!Within(delta.x, kHitRange) || !Within(delta.y, kHitRange) || !Within(delta.z, kHitRange)) return 0;
  Vec3 direction;
  Vec3Normalize(direction, Minus(currentPoint, previousPoint));
  if (!(Vec3Dot(direction, delta) < 0)) return 0;
  const Vec3 closest = Minus(currentPoint, Times(direction, Vec3Dot(direction, Minus(currentPoint, vPosition))));
  const Vec3 v = Minus(vPosition, closest);
  if (!Within(Vec3Dot(v, Row(mOrient, 2)), HalfSize.z + radius)) return 0;
  if (!Within(Vec3Dot(v, Row(mOrient, 1)), HalfSize.y + radius)) return 0;
  if (!Within(Vec3Dot(v, Row(mOrient, 0)), HalfSize.x + radius)) return 0;
  fDamage += float(damage);
  if (fDamage >= fStrength && !bKilled) {
    bKilled = 1;
    Killer = shooter;
    ObjectListNode* aircraft = pWorld->GetObjectsOfKind(kKindAircraft);
    for (ObjectListNode* node = aircraft; node; node = node->pNext) {
      const auto* plane = static_cast<const CPlaneObject*>(node->pObject);
      if (plane->nPlaneId != shooter) continue;
      if (plane->bHuman) Post(SOUND_CUE_MESSAGE_CLASS, kPilotKilledSound);
      break;
    }
    CWorld::FreeObjectList(&aircraft);
  }
  return 1;
}

int CBailOutObj::DrawDebugText(void* deviceContext) {
  auto* dc = static_cast<platform::DeviceContext*>(deviceContext);
  float roll, pitch, heading;
  GetAttitude(roll, pitch, heading);
  char lines[4][128];
  std::snprintf(lines[0], sizeof lines[0], "Heading: %d  Pitch: %d  Roll: %d   Alt: %d",
                int(heading * kRadiansToDegrees), int(pitch * kRadiansToDegrees), int(roll * kRadiansToDegrees),
                int(-vPosition.z));
  std::snprintf(lines[1], sizeof lines[1], "Speed: %d   Pstick: %d   Rstick: %d   Thrtl: %d",
                int(Vec3Length(vVelocity) * kMphPerFeetPerSecond), int(fPitchStick * 100), int(fRollStick * 100), 0);
  std::snprintf(lines[2], sizeof lines[2], "Force: %3.3f    %3.3f    %3.3f", double(vForce.x), double(vForce.y),
                double(vForce.z));
  std::snprintf(lines[3], sizeof lines[3], "Position: %3.3f    %3.3f    %3.3f", double(vPosition.x),
                double(vPosition.y), double(vPosition.z));
  for (int i = 0; i < 4; ++i) dc->TextOut(1, 1 + 20 * i, lines[i], int(std::strlen(lines[i])));
  return 1;
}
