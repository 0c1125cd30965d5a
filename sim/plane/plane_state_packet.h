#pragma once
// The plane-state packet (network kind 2, 112 bytes, little-endian): how a
// plane simulated on one machine travels to the other players. After the
// header: slot, position x and y (f64), z (f32), body velocity, body
// acceleration, the first two body axes, the rates, damage, the time stamp,
// the aircraft type and four zero bytes.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/vec3.h"

class CGame;
class CPlaneObject;

inline constexpr int32_t kPlaneStateSize = 112;

struct PlaneStatePacket {
  int32_t Recipient = 0;
  int32_t Sender = 0;
  int32_t Slot = 0;
  double X = 0, Y = 0;
  float Z = 0;
  Vec3 BodyVelocity{0, 0, 0};
  Vec3 BodyAccel{0, 0, 0};
  Vec3 XAxis{0, 0, 0};
  Vec3 YAxis{0, 0, 0};
  Vec3 Rates{0, 0, 0};
  float Damage = 0;
  float Stamp = 0;  // the sender's network clock when the state was taken
  int32_t AircraftType = 0;
};

// The state of a plane as its packet carries it; in a LAN game the type is
// the aircraft the player chose in the lobby.
PlaneStatePacket PlaneStateOf(const CPlaneObject& plane, const CGame& game);

// Fills a zero-filled block of kPlaneStateSize bytes, header included.
void WritePlaneState(uint8_t* block, const PlaneStatePacket& state);

// Reads a block of `size` bytes; nothing when the size or the kind field is
// not the packet's, when the time stamp is not a finite number, or when a
// position, vector or damage is beyond what the world and an aircraft allow
// (world_limits.h).
std::optional<PlaneStatePacket> ReadPlaneState(const uint8_t* block, size_t size);
