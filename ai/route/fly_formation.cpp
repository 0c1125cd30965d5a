// Tactic 6: formation. The plane keeps a station beside the reference plane
// of slot nFormationSlot; the offset (forward, right, down) turns with the
// plane's own heading, and the station moves with the reference plane's
// horizontal velocity.

#include "ai/pilot/ai_pilot.h"
#include "ai/route/route_geometry.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Unit;

void CAIPilotTactics::FlyFormation(CPlaneObject& plane) {
  const bool inTable = nFormationSlot >= 0 && nFormationSlot < kNumSlots;
  const CPlaneObject* reference = inTable ? apSlotPlane[nFormationSlot] : nullptr;
  if (!reference || reference == &plane) {
    LevelOff(plane);
    return;
  }
  const Vec3 station = FormationStation(plane.mOrient, reference->vPosition, vFormationOffset);
  const Vec3 velocity{reference->vVelocity.x, reference->vVelocity.y, 0};
  const Vec3 forward = Unit(velocity);
  const SteerResult steer = SteerToward(plane, station, velocity, forward, Unit({-forward.y, forward.x, 0}));
  plane.fStickX = steer.stickX - plane.vRates.x;
  plane.fStickY = steer.stickY - plane.vRates.y;
  plane.fThrottle = steer.throttle;
}
