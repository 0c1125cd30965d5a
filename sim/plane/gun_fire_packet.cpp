#include "sim/plane/gun_fire_packet.h"

#include <cmath>

#include "core/mission_slots.h"
#include "core/world_limits.h"
#include "sim/ordnance/ordnance_kinds.h"

namespace {


// A start within the world and a speed a round can have; a NaN or an
// infinity never is.
bool Plausible(const NetGunFire& p) {
  return world_limits::InWorld(p.X, p.Y, p.Z) && world_limits::Within(p.Velocity, world_limits::kMaxRoundSpeed) &&
         std::isfinite(p.Clock);
}

}  // namespace

std::optional<NetGunFire> ReadGunFirePacket(const uint8_t* block, size_t size, int32_t sender) {
  std::optional<NetGunFire> p = NetGunFire::Read(block, size);
  if (!p || p->Header.From != sender) return std::nullopt;
  if (p->Shooter < 0 || p->Shooter >= kNumMissionSlots) return std::nullopt;
  if (p->GunType != kOrdnanceBullet && p->GunType != kOrdnanceShell) return std::nullopt;
  if (!Plausible(*p)) return std::nullopt;
  return p;
}
