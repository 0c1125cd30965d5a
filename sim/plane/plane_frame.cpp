/*
 * Small helpers that post an aircraft's events and sound cues and set its position. MoveTo writes
 * the double and the float position together so that they agree, and ParkRemote moves the aircraft
 * through it.
 */
#include "core/mission_events.h"
#include "core/process_ids.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

void PostEvent(CPlaneObject& plane, int32_t id) {
  plane.Post(MISSION_EVENT_MESSAGE_CLASS, id, MessageValue::FromInt(plane.nPlaneId), EventValue2(plane.nPlaneId));
}

void PostSound(CPlaneObject& plane, SoundId id, float value) {
  plane.Post(SOUND_CUE_MESSAGE_CLASS, id, {}, MessageValue::FromFloat(value));
}

void MoveTo(CPlaneObject& plane, double x, double y, double z) {
  plane.vPositionD[0] = x;
  plane.vPositionD[1] = y;
  plane.vPositionD[2] = z;
  plane.vPosition = {float(x), float(y), float(z)};
}

void ParkRemote(CPlaneObject& plane) {
  // The network position goes to the same parking place as the aircraft.
  plane.NetLastPosX = plane.NetLastPosY = -1000000.0;
  plane.NetLastPosZ = -20000.0f;
  MoveTo(plane, -1000000.0, -1000000.0, -20000.0);
  plane.vVelocity = {0, 0, 0};
  plane.fDamage = 0;
  plane.bRemoved = 1;
}
