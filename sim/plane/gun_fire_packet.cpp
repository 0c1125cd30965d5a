#include "sim/plane/gun_fire_packet.h"

#include <cmath>

#include "core/world_limits.h"
#include "platform/byte_order.h"
#include "sim/ordnance/ordnance_kinds.h"

namespace {

constexpr int32_t kNumSlots = 16;

enum Offset : size_t {
  kKindAt = 0,
  kRecipientAt = 4,
  kSenderAt = 8,
  kShooterAt = 12,
  kGunTypeAt = 16,
  kXAt = 24,
  kYAt = 32,
  kZAt = 40,
  kVelocityAt = 44,
  kClockAt = 56,
};

// A start within the world and a speed a round can have; a NaN or an
// infinity never is.
bool Plausible(const GunFirePacket& p) {
  return world_limits::InWorld(p.X, p.Y, p.Z) && world_limits::Within(p.Velocity, world_limits::kMaxRoundSpeed) &&
         std::isfinite(p.Clock);
}

}  // namespace

void WriteGunFirePacket(uint8_t* block, const GunFirePacket& packet) {
  platform::StoreLE32(block + kKindAt, uint32_t(kGunFireKind));
  platform::StoreLE32(block + kRecipientAt, 0);
  platform::StoreLE32(block + kSenderAt, uint32_t(packet.Sender));
  platform::StoreLE32(block + kShooterAt, uint32_t(packet.Shooter));
  platform::StoreLE32(block + kGunTypeAt, uint32_t(packet.GunType));
  platform::StoreLEDouble(block + kXAt, packet.X);
  platform::StoreLEDouble(block + kYAt, packet.Y);
  platform::StoreLEFloat(block + kZAt, packet.Z);
  platform::StoreLEFloat(block + kVelocityAt, packet.Velocity.x);
  platform::StoreLEFloat(block + kVelocityAt + 4, packet.Velocity.y);
  platform::StoreLEFloat(block + kVelocityAt + 8, packet.Velocity.z);
  platform::StoreLEFloat(block + kClockAt, packet.Clock);
}

std::optional<GunFirePacket> ReadGunFirePacket(const uint8_t* block, size_t size, int32_t sender) {
  if (!block || size != size_t(kGunFireSize)) return std::nullopt;
  if (platform::LoadLEInt32(block + kKindAt) != kGunFireKind) return std::nullopt;
  GunFirePacket p;
  p.Sender = platform::LoadLEInt32(block + kSenderAt);
  p.Shooter = platform::LoadLEInt32(block + kShooterAt);
  p.GunType = platform::LoadLEInt32(block + kGunTypeAt);
  p.X = platform::LoadLEDouble(block + kXAt);
  p.Y = platform::LoadLEDouble(block + kYAt);
  p.Z = platform::LoadLEFloat(block + kZAt);
  p.Velocity = {platform::LoadLEFloat(block + kVelocityAt), platform::LoadLEFloat(block + kVelocityAt + 4),
                platform::LoadLEFloat(block + kVelocityAt + 8)};
  p.Clock = platform::LoadLEFloat(block + kClockAt);
  if (p.Sender != sender) return std::nullopt;
  if (p.Shooter < 0 || p.Shooter >= kNumSlots) return std::nullopt;
  if (p.GunType != kOrdnanceBullet && p.GunType != kOrdnanceShell) return std::nullopt;
  if (!Plausible(p)) return std::nullopt;
  return p;
}
