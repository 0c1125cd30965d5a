// AI commands (class 0x10) as each plane reads them: jumps of the flight,
// formation slots, orders of the wingman keys, damage and scripted
// bail-outs. Value1 names the addressed plane's slot unless a command says
// otherwise. A plane that takes a command leaves a debug trace line naming
// the command and the plane, with the pilot's orders as they now stand.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/process.h"
#include "platform/debug_trace.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/control_input.h"
#include "sim/plane/plane_object.h"

namespace {

enum AICommand : int32_t {
  kJumpToNavPoint = 1,
  kStartAttack = 3,
  kAttackOrder = 4,
  kTrail = 6,
  kRejoinOrder = 7,
  kEchelonRight = 8,
  kEchelonLeft = 9,
  kAddDamage = 10,
  kScriptedBailOut = 11,
  kGoHome = 12,
};

constexpr int32_t kPartnerTactic = 3;
constexpr int32_t kAttackDelay = 600;  // frames per element ahead in the flight
constexpr int32_t kHomeWaypoint = 9;

// The formation slots (offsets of the plane's update) that the wingman keys
// choose; the third of a flight keeps the wider station on its side.
constexpr int32_t kTrailSlot = 2;
constexpr int32_t kRightSlot = 0, kLeftSlot = 1, kWideRightSlot = 5, kWideLeftSlot = 6;
constexpr int32_t kWidePosition = 3;

constexpr float kBailOutDelay = 3.0f;
constexpr int32_t kScriptedBailOutKind = 1;
constexpr float kMaxBailOuts = 100.0f;  // beyond any crew; also keeps the conversion defined

const char* CommandName(int32_t command) {
  switch (command) {
    case kJumpToNavPoint: return "jump";
    case kStartAttack: return "start-attack";
    case kAttackOrder: return "attack";
    case kTrail: return "trail";
    case kRejoinOrder: return "rejoin";
    case kEchelonRight: return "echelon-right";
    case kEchelonLeft: return "echelon-left";
    case kAddDamage: return "damage";
    case kScriptedBailOut: return "bail-out";
    case kGoHome: return "home";
    default: return "none";
  }
}

void TraceCommand(const CPlaneObject& plane, int32_t command) {
  const CAIPilot* pilot = plane.pAIPilot;
  char line[200];
  std::snprintf(line, sizeof line, "AICommand: %s slot=%d position=%d order=%d waypoint=%d formation=%d leader=%d\n",
                CommandName(command), plane.nPlaneId, plane.FlightPosition, pilot ? pilot->nOrderedTactic : -1,
                pilot ? pilot->nWaypoint : -1, plane.nFormationSlot, plane.pLeader ? plane.pLeader->nPlaneId : -1);
  platform::OutputDebugTrace(line);
}

// The partner rule of command 6, for every plane that reads it: a pilot
// breaking away with a partner follows that partner.
bool FollowPartner(CPlaneObject& plane) {
  const CAIPilot* pilot = plane.pAIPilot;
  if (!pilot || pilot->nTactic != kPartnerTactic || !pilot->pFormationRef) return false;
  plane.pLeader = pilot->pFormationRef;
  return true;
}

// The commands addressed to this plane by value1; true when the plane took
// the command.
bool TakeAddressedCommand(CPlaneObject& plane, const ProcessMsg& m, float value2) {
  CAIPilot* pilot = plane.pAIPilot;
  switch (m.MsgId) {
    case kAttackOrder:
    case kRejoinOrder:
      if (!pilot) return false;
      pilot->nOrderedTactic = m.MsgId == kAttackOrder ? CAIPilot::kAttack : CAIPilot::kFollowLeader;
      return true;
    case kGoHome:
      if (!pilot) return false;
      pilot->nWaypoint = kHomeWaypoint;
      return true;
    case kTrail: plane.nFormationSlot = kTrailSlot; return true;
    case kEchelonRight: plane.nFormationSlot = plane.FlightPosition == kWidePosition ? kWideRightSlot : kRightSlot; return true;
    case kEchelonLeft: plane.nFormationSlot = plane.FlightPosition == kWidePosition ? kWideLeftSlot : kLeftSlot; return true;
    case kAddDamage:
      if (!std::isfinite(value2)) return false;
      plane.fDamage += value2;
      return true;
    case kScriptedBailOut:
      if (!std::isfinite(value2) || value2 < 0 || value2 > kMaxBailOuts) return false;
      plane.fBailOutTimer = kBailOutDelay;
      plane.BailOutKind = kScriptedBailOutKind;
      plane.BailOutsLeft = int32_t(value2);
      return true;
    default: return false;
  }
}

bool TakeCommand(CPlaneObject& plane, const ProcessMsg& m) {
  const float value2 = ValueToFloat(m.Value2);
  if (m.MsgId == kJumpToNavPoint) {
    if (!std::isfinite(value2)) return false;
    plane.WarpToNavPoint(m.Value1);
    return true;
  }
  if (m.MsgId == kStartAttack) {
    if (!plane.pAIPilot || m.Value1 != plane.NavJumpValue) return false;
    plane.pAIPilot->nTacticTimer = std::max((plane.FlightPosition - 1) / 2 * kAttackDelay, 2);
    return true;
  }
  const bool followed = m.MsgId == kTrail && FollowPartner(plane);
  if (m.Value1 != plane.nPlaneId) return followed;
  return TakeAddressedCommand(plane, m, value2) || followed;
}

}  // namespace

void ReadAICommand(CPlaneObject& plane, const ProcessMsg& m) {
  if (TakeCommand(plane, m)) TraceCommand(plane, m.MsgId);
}
