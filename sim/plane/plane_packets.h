#pragma once
// The small network messages an aircraft sends: a kill (kind 13), its
// pilot's bail-out (kind 11) and the reset of the flight's aircraft (kind 14).
// Each goes to every player from this machine's player id; nothing is sent
// while no session is open.

#include <cstdint>

class CPlaneObject;

// Kind 13 with the shooter's id.
void SendKillPacket(CPlaneObject& plane, int32_t shooter);
// Kind 11 with the aircraft's slot.
void SendBailOutPacket(CPlaneObject& plane);
// Kind 14, header only.
void SendResetPlanesPacket(CPlaneObject& plane);
