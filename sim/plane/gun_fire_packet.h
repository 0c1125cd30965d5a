#pragma once
// The gun-fire packet (network kind 3, 64 bytes): one round of the human
// pilot's guns, sent to every player of a network game so that the round
// flies on their machines too.
//
//   0 i32 kind 3          24 f64 position x       44 3 x f32 velocity
//   4 i32 recipient 0     32 f64 position y       56 f32 network game clock
//   8 i32 sender          40 f32 position z       60 i32 0
//  12 i32 shooter's slot
//  16 i32 gun type (0 machine gun, 115 cannon)
//  20 i32 0

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/vec3.h"

inline constexpr int32_t kGunFireKind = 3;
inline constexpr int32_t kGunFireSize = 64;

struct GunFirePacket {
  int32_t Sender = 0;   // the sending player's id
  int32_t Shooter = 0;  // nPlaneId of the shooting aircraft, 0..15
  int32_t GunType = 0;  // 0 or 115, the ordnance kind of the round
  double X = 0, Y = 0;
  float Z = 0;
  Vec3 Velocity{0, 0, 0};
  float Clock = 0;
};

// Fills a zero-filled block of kGunFireSize bytes, recipient 0 (every player).
void WriteGunFirePacket(uint8_t* block, const GunFirePacket& packet);

// The packet of a received block, or nothing unless the block holds exactly
// kGunFireSize bytes, names kind 3 and the sender the session reports,
// names a shooter slot of 0..15 and a gun type of 0 or 115, starts within
// the world at a speed a round can have, and carries a finite clock.
std::optional<GunFirePacket> ReadGunFirePacket(const uint8_t* block, size_t size, int32_t sender);
