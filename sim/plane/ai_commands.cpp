// AI commands (class 0x10) as each plane reads them: jumps of the flight,
// formation slots, damage and scripted bail-outs. Value1 names the
// addressed plane's slot unless a command says otherwise.

#include <algorithm>
#include <cmath>

#include "ai/pilot/ai_pilot.h"
#include "core/process.h"
#include "sim/plane/control_input.h"
#include "sim/plane/plane_object.h"

namespace {

enum AICommand : int32_t {
  kJumpToNavPoint = 1,
  kStartAttack = 3,
  kAttackOrder = 4,
  kCloseFormation = 6,
  kReturnOrder = 7,
  kLeftEchelon = 8,
  kRightEchelon = 9,
  kAddDamage = 10,
  kScriptedBailOut = 11,
  kGoHome = 12,
};

constexpr int32_t kPartnerTactic = 3;
constexpr int32_t kAttackDelay = 600;  // frames per element ahead in the flight
constexpr int32_t kHomeWaypoint = 9;

constexpr float kBailOutDelay = 3.0f;
constexpr int32_t kScriptedBailOutKind = 1;
constexpr float kMaxBailOuts = 100.0f;  // beyond any crew; also keeps the conversion defined

}  // namespace

void ReadAICommand(CPlaneObject& plane, const ProcessMsg& m) {
  const float value2 = ValueToFloat(m.Value2);
  CAIPilot* pilot = plane.pAIPilot;
  if (m.MsgId == kJumpToNavPoint) {
    if (std::isfinite(value2)) plane.WarpToNavPoint(m.Value1);
    return;
  }
  if (m.MsgId == kStartAttack) {
    if (pilot && m.Value1 == plane.NavJumpValue) {
      pilot->nTacticTimer = std::max((plane.FlightPosition - 1) / 2 * kAttackDelay, 2);
    }
    return;
  }
  if (m.MsgId == kCloseFormation && pilot && pilot->nTactic == kPartnerTactic && pilot->pFormationRef) {
    plane.pLeader = pilot->pFormationRef;
  }
  if (m.Value1 != plane.nPlaneId) return;
  switch (m.MsgId) {
    case kAttackOrder:
      if (pilot) pilot->nOrderedTactic = 1;
      break;
    case kReturnOrder:
      if (pilot) pilot->nOrderedTactic = 7;
      break;
    case kGoHome:
      if (pilot) pilot->nWaypoint = kHomeWaypoint;
      break;
    case kCloseFormation: plane.nFormationSlot = 2; break;
    case kLeftEchelon: plane.nFormationSlot = plane.FlightPosition == 3 ? 5 : 0; break;
    case kRightEchelon: plane.nFormationSlot = plane.FlightPosition == 3 ? 6 : 1; break;
    case kAddDamage:
      if (std::isfinite(value2)) plane.fDamage += value2;
      break;
    case kScriptedBailOut:
      if (!std::isfinite(value2) || value2 < 0 || value2 > kMaxBailOuts) break;
      plane.fBailOutTimer = kBailOutDelay;
      plane.BailOutKind = kScriptedBailOutKind;
      plane.BailOutsLeft = int32_t(value2);
      break;
    default: break;
  }
}
