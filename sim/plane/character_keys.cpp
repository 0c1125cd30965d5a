// Characters typed in flight (class 2, id 9): radio channel, bail-out, time
// acceleration, throttle steps, the wide contact search and the
// programmer's characters.

#include <cmath>

#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/units.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kNumRadioChannels = 10;
constexpr float kThrottleStep = 0.1f;
constexpr float kProgrammerLift = 5000.0f;  // ft
constexpr float kDamageStep = 0.26f;        // of the strength
constexpr float kFeetPerSecondToKnots = kMphPerFeetPerSecond / kMphPerKnot;

// Only the sign of step counts. Channels run 0 to 9 and wrap at both ends, so stepping down from 0
// gives 9 and stepping up from 9 gives 0.
void StepRadioChannel(CPlaneObject& plane, int32_t step) {
  if (step < 0) {
    plane.RadioChannel = plane.RadioChannel <= 0 ? kNumRadioChannels - 1 : plane.RadioChannel - 1;
  } else {
    plane.RadioChannel = plane.RadioChannel >= kNumRadioChannels - 1 ? 0 : plane.RadioChannel + 1;
  }
}

void RequestBailOut(CPlaneObject& plane) {
  if (plane.bBailedOut) return;
  // Custom combat lets the player bail out only when his damage counts.
  if (plane.pGame->GameMode == kCustomCombatMode &&
      !plane.CheckLimited(plane.pGame, plane.nPlaneId, CPlaneObject::kLimitDamage)) {
    QueueMessage(plane, kMsgBailOutRefused);
    return;
  }
  // Without bJet the request is ignored on the ground; with it the request is taken there too.
  if (!plane.bJet && plane.bOnGround) return;
  // A second E takes the request back, as long as bBailedOut is not yet set.
  plane.bBailOutRequest = !plane.bBailOutRequest;
  BailOutPlaneId = plane.nPlaneId;
  plane.bSpeedReadout = 0;
}

void ToggleTimeAcceleration(CPlaneObject& plane) {
  const CGame& game = *plane.pGame;
  // In a network game only the programmer may change the time rate.
  if (game.IsNetworkGame() && !game.bIsProgrammer) return;
  plane.bTimeAccel = !plane.bTimeAccel;
  if (plane.bTimeAccel) {
    plane.ToggleBanner(plane.OverlayMsgs[kMsgTimeAccelOn]);
  } else {
    // ToggleBanner takes down a banner that is up without reading its argument, so the text passed
    // here does not matter then.
    plane.ToggleBanner("");
    QueueMessage(plane, kMsgTimeAccelOff);
  }
  // The new state is copied, not toggled, so aircraft whose flag differed come into step with this
  // plane. Empty slots give null and are skipped.
  for (int32_t slot = 0; slot < CAIPilot::kNumSlots; ++slot) {
    if (CPlaneObject* other = SlotPlane(plane, slot)) other->bTimeAccel = plane.bTimeAccel;
  }
}

void StepThrottle(CPlaneObject& plane, float step) {
  // Clamped to 0..1: 0.95 plus a step of 0.1 gives 1, and 0.05 minus 0.1 gives 0.
  plane.fThrottle = std::fmax(0.0f, std::fmin(1.0f, plane.fThrottle + step));
}

void ShowPosition(CPlaneObject& plane) {
  const CAIPilot* pilot = plane.pAIPilot;
  // The labels do not name their fields: B is the AI pilot's fTimeToGround, and the Digi values
  // are lock count, flight position and formation slot. Trim is shown in hundredths, so 0.25 reads
  // 25. A plane without an AI pilot shows 0 for the pilot's values.
  ReportError("Position - North: %d, East: %d, Down: %d\n fuel: I:%d E:%d B:%d Digi: %d, %d, %d\nstab: %d Heading %d",
              int32_t(plane.vPosition.x), int32_t(plane.vPosition.y), int32_t(plane.vPosition.z), int32_t(plane.fFuel),
              int32_t(plane.fExtFuel), pilot ? int32_t(pilot->fTimeToGround) : 0, pilot ? pilot->nLockCount : 0,
              plane.FlightPosition, plane.nFormationSlot, int32_t(plane.fPitchTrim * 100), HeadingDegrees(plane));
  plane.bShift = 0;
}

void ShowEveryPosition(CPlaneObject& plane) {
  for (int32_t slot = 0; slot < CAIPilot::kNumSlots; ++slot) {
    const CPlaneObject* other = SlotPlane(plane, slot);
    if (!other) continue;
    const CAIPilot* pilot = other->pAIPilot;
    // -1 stands for an aircraft without a leader, since 0 is a valid slot.
    const int32_t target = other->pLeader ? other->pLeader->nPlaneId : -1;
    ReportError(
        "index %d: Position - North: %d, East: %d, Down: %d,  Heading: %d, Groundspeed: %d\n Digi: C%d, A%d, W%d T "
        "%d\n Fuel: I:%d E:%d B:%d",
        slot, int32_t(other->vPosition.x), int32_t(other->vPosition.y), int32_t(other->vPosition.z),
        HeadingDegrees(*other), int32_t(other->fSpeed * kFeetPerSecondToKnots), other->nFormationSlot,
        other->FlightPosition, pilot ? pilot->nLockCount : 0, target, int32_t(other->fFuel), int32_t(other->fExtFuel),
        pilot ? int32_t(pilot->fTimeToGround) : 0);
  }
}

void RepairAndRearm(CPlaneObject& plane) {
  // Stores are added to what is left, so repeated use piles them up, while damage and failures are
  // reset outright.
  plane.nAmmo += 200;
  plane.nRockets += 8;
  plane.nBombs += 2;
  plane.fDamage = 0;
  plane.bSmallFuelLeak = plane.bLargeFuelLeak = plane.bOilFailure = plane.bEngineFire = 0;
  plane.bPrevEngineFire = plane.bHydraulicFailure = plane.bHydraulicsLost = 0;
}

void ReadProgrammerCharacter(CPlaneObject& plane, int32_t character) {
  switch (character) {
    case 'W': plane.bEmergencyPower = !plane.bEmergencyPower; break;
    case 'P': ShowPosition(plane); break;
    case 'K': ShowEveryPosition(plane); break;
    case 'r': RepairAndRearm(plane); break;
    // A negative lift, so the plane goes down 5000 ft.
    case 'Z': LiftPlane(plane, -kProgrammerLift); break;
    // From no damage, three presses give 0.78 of the strength and the fourth 1.04, past the point
    // where IsOpponent still counts the aircraft as flying.
    case '|': plane.fDamage += kDamageStep * plane.fStrength; break;
    default: break;
  }
}

}  // namespace

int32_t HeadingDegrees(const CPlaneObject& plane) {
  float roll, pitch, heading;
  plane.GetAttitude(roll, pitch, heading);
  float degrees = heading * kRadiansToDegrees;
  if (degrees < 0) degrees += 360;
  // Needed after the step above: a tiny negative angle plus 360 can round to exactly 360 in float,
  // which must read 0. The cast then cuts the fraction, so 359.9 gives 359.
  if (degrees >= 360) degrees -= 360;
  return int32_t(degrees);
}

void LiftPlane(CPlaneObject& plane, float feet) {
  // The third coordinate points down, so climbing subtracts: 500 ft up from -3000 gives -3500.
  MoveTo(plane, plane.vPositionD[0], plane.vPositionD[1], plane.vPositionD[2] - feet);
}

void ReadCharacter(CPlaneObject& plane, int32_t character) {
  const CGame& game = *plane.pGame;
  switch (character) {
    case ',': case '<': StepRadioChannel(plane, -1); break;
    case '.': case '>': StepRadioChannel(plane, +1); break;
    case 'E': RequestBailOut(plane); break;
    case 'H': ToggleTimeAcceleration(plane); break;
    case '-': case '_': StepThrottle(plane, -kThrottleStep); break;
    case '+': case '=': StepThrottle(plane, kThrottleStep); break;
    default: break;
  }
  if (character == ';' && (game.bCheatsUnlocked || game.bIsProgrammer)) plane.bWideSearch = !plane.bWideSearch;
  // Read in addition to the switch above; the two share no character, so one key never acts twice.
  if (game.bIsProgrammer) ReadProgrammerCharacter(plane, character);
}
