#pragma once
// The parts of an aircraft's frame step, shared by the files that hold them:
// what one frame knows, the landing and crash rules, one integration step,
// the network dead reckoning and the work after the steps.

#include <cstdint>

#include "core/sound_ids.h"
#include "core/units.h"
#include "core/vec3.h"

class CPlaneObject;

inline constexpr float kMaxFrameStep = 0.2f;
inline constexpr float kSubStep = 1.0f / 60.0f;
// The frame's own gradual changes (the automatic pitch trim) are counted per
// pass at this many passes a second and applied for the frame time elapsed,
// so that they go at the same pace whatever the display's rate.
inline constexpr float kNominalPassRate = 30.0f;
inline constexpr float kPoundsToSlugs = 0.03108f;

struct PlaneFrame {
  double t = 0;               // the execute list's frame time
  bool local = true;          // simulated on this machine
  bool session = false;       // a network session is open
  bool cameraPlane = false;   // the world's camera object
  bool sliding = false;       // belly contact this frame
  Vec3 pathStart{0, 0, 0};    // position at the start of the frame's path
  // The controls as read from this frame's messages.
  float stickX = 0, stickY = 0, rudder = 0, throttle = 0;
  // Stick x after the pilot of the current step, for the stick trace.
  float pilotStickX = 0;
  // The stamp of the network state a remote aircraft is reckoned from this
  // frame (a state read during the frame counts from the next one).
  float stateStamp = 0;
};

// Mission events carry the aircraft's slot, the second time as a float.
void PostEvent(CPlaneObject& plane, int32_t id);
// A sound cue; the value goes as the bits of a float.
void PostSound(CPlaneObject& plane, SoundId id, float value = 0);

// Puts the aircraft at a position, in its doubles and its floats.
void MoveTo(CPlaneObject& plane, double x, double y, double z);

// The aircraft level on a heading (radians) at a speed (ft/s) with its trims
// taken out; its stick and turn rates stay as they were (a jump to a nav
// point).
void PutLevel(CPlaneObject& plane, float heading, float speed);
// As PutLevel, and neither turning nor with the stick out of centre: it
// flies on as it was put there, hands off (the return after a crash).
void SettleLevel(CPlaneObject& plane, float heading, float speed);

// What makes the altitude hold let go by itself: the stick moved past half
// deflection, the aircraft 2,000 ft off the height held, or destroyed.
enum class HoldDropCause { kStick, kHeightLost, kDestroyed };
// Turns the hold off and tells the pilot why: "Altitude hold off: stick
// past half".
void DropAltitudeHold(CPlaneObject& plane, HoldDropCause cause);

// Takes another machine's aircraft out of this machine's world until its
// next state: far off the map, still, undamaged, no contact of anyone's
// readout. Its machine fell silent, or its player left the battle.
void ParkRemote(CPlaneObject& plane);

// The landing, ditching and crash rules of a local aircraft near the ground.
void ApplyGroundRules(CPlaneObject& plane, PlaneFrame& frame);
// Takes the aircraft out of the flight: parked far off the map, destroyed.
void Park(CPlaneObject& plane);
// A crashed aircraft of a custom combat without damage limits back in the
// fight, repaired, 20,000 ft up, level on its heading at the speed it
// started the flight at, untrimmed and with its stick centred.
void ComeBackAfterCrash(CPlaneObject& plane);
// The human's crash that does not end the flight (a custom combat without
// damage limits, a modem game) shows the player his aircraft in its
// explosion from outside for a few seconds; then, at frame time t, the
// aircraft comes back, or the modem game restarts.
void RestartAfterCrash(CPlaneObject& plane, double t);
// The aircraft of a slot back at its start, as a modem game restarts it:
// stored slot position, start axes, velocities and fuel, repaired, rearmed.
void ResetToStart(CPlaneObject& plane, double t);
// How many of the aircraft's crew bail out of it when it is destroyed, by
// its type (the default row's for a code outside the type table).
int32_t CrewCountOf(const CPlaneObject& plane);

// The autopilot of a human pilot without a leader flies toward his next
// nav point as behind a leader flying level that way at cruise speed: its
// target lies 3 miles out toward the point (at most 60 degrees off the nose,
// so that a point behind is turned toward) at the point's height, the
// cruise velocity that way is the target's velocity and a level attitude
// heading that way the reference. With no nav point left to go to, the
// target lies 3 miles out on the heading the nose had when the autopilot
// found none ahead, at the present height: the plane rolls out of a turn
// and flies on straight and level.
void AimAtNextNavPoint(CPlaneObject& plane);

// One integration step of length h.
void RunStep(CPlaneObject& plane, PlaneFrame& frame, float h);

// Moves the network state block by e seconds along its velocity, rates and
// acceleration. With applyToAircraft the aircraft takes the extrapolated
// state (a remote aircraft); without it only the block moves (the state a
// local aircraft last sent, as the peers see it). decay multiplies the
// block's acceleration afterwards.
void AdvanceNetState(CPlaneObject& plane, float e, bool applyToAircraft, float decay);
// Sends a new plane state when the peers' picture has drifted.
void SendStateWhenDrifted(CPlaneObject& plane, const PlaneFrame& frame);

// The work after the steps, in frame order.
void RunCollisionPass(CPlaneObject& plane, const PlaneFrame& frame);
void PlaceShadow(CPlaneObject& plane);
void RunBailOuts(CPlaneObject& plane, const PlaneFrame& frame);
// Makes the wound effect once the pilot is wounded.
void StartWoundEffect(CPlaneObject& plane);
void TurnPropellers(CPlaneObject& plane);
void UpdateCockpitLamps(CPlaneObject& plane);
void EndFrame(CPlaneObject& plane, const PlaneFrame& frame);
// The camera plane's flight data as a debug trace line at the first frame
// of each second of frame time t.
void TraceFlightEachSecond(CPlaneObject& plane, double t);
// The same once a second for a computer-flown wingman of the human pilot's
// flight: its tactic, the pilot's orders, its formation slot and where it
// flies from its flight leader, in the leader's body axes.
void TraceWingmanEachSecond(CPlaneObject& plane, double t);
// The camera plane's nearest aircraft of another side, traced with the
// flight data of each second: its slot, range and bearing off the nose.
void TraceContact(const CPlaneObject& plane, int64_t second);
void TraceReadout(const CPlaneObject& plane, int64_t second);
