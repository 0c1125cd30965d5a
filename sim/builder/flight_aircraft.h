#pragma once
// The aircraft of a flight: the first pass makes one plane per used slot
// (Controller 0 the player, any other value not negative an AI pilot) with
// its AI pilot and flight model and hands it the slot's values; the second
// pass links the planes to each other (slot tables, related aircraft,
// leaders, assigned targets, the first tactic's parameters).

#include <array>
#include <cstdint>

#include "sim/mission_file.h"

class CGame;
class CPlaneObject;
class CSetupProcess;
class CWorld;

using SlotPlanes = std::array<CPlaneObject*, kNumMissionSlots>;

// The class mask of a slot's plane: 0x40002 the player, 0x40010 an AI
// aircraft, 0x40012 the AI aircraft that carries the camera.
uint32_t PlaneClassMask(const MsnSlot& slot, int32_t slotIndex, int32_t cameraSlot);

// A new plane for a used slot, with the slot's values. Null when its model
// could not be instanced or, for the player's plane, the cockpit message
// map could not be read (the plane is deleted again; both have reported
// why).
CPlaneObject* MakeSlotPlane(CSetupProcess& setup, CWorld* world, const CMissionFile& mission, int32_t slotIndex);

void LinkSlotPlanes(const CMissionFile& mission, const SlotPlanes& planes);

// The attitude rule of the mission slots, in degrees: roll outside
// -180..180 and pitch outside -90..90 become 0; a negative heading gets 360
// added and stays at 0 if still negative.
void StartAttitude(const MsnSlot& slot, float& roll, float& pitch, float& heading);
