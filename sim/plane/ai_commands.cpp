// AI commands (class 0x10) as each plane reads them: jumps of the flight,
// formation slots, damage and scripted bail-outs. Value1 names the
// addressed plane's slot unless a command says otherwise.

#include <cmath>

#include "core/process.h"
#include "sim/plane/control_input.h"
#include "sim/plane/plane_object.h"

namespace {

enum AICommand : int32_t {
  kJumpToNavPoint = 1,
  kCloseFormation = 6,
  kLeftEchelon = 8,
  kRightEchelon = 9,
  kAddDamage = 10,
  kScriptedBailOut = 11,
};

constexpr float kBailOutDelay = 3.0f;
constexpr int32_t kScriptedBailOutKind = 1;
constexpr float kMaxBailOuts = 100.0f;

}  // namespace

void ReadAICommand(CPlaneObject& plane, const ProcessMsg& m) {
  const float value2 = ValueToFloat(m.Value2);
  if (m.MsgId == kJumpToNavPoint) {
    if (std::isfinite(value2)) plane.WarpToNavPoint(m.Value1);
    return;
  }
  if (m.Value1 != plane.nPlaneId) return;
  switch (m.MsgId) {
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
