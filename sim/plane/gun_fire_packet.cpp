#include "sim/plane/gun_fire_packet.h"

#include <cmath>
#include <cstdio>

#include "core/mission_slots.h"
#include "core/world_limits.h"
#include "platform/debug_trace.h"
#include "sim/ordnance/ordnance_kinds.h"

namespace {

// Why the message cannot be a round of the sender's guns; null when it can.
// A start outside the world, a speed no round has, a NaN or an infinity
// never is.
const char* Refusal(const NetGunFire& p, int32_t sender) {
  if (p.Header.From != sender) return "another sender's";
  if (p.Shooter < 0 || p.Shooter >= kNumMissionSlots) return "no shooter slot";
  if (p.GunType != kOrdnanceBullet && p.GunType != kOrdnanceShell) return "no gun's round";
  if (!world_limits::InWorld(p.X, p.Y, p.Z)) return "beyond the world";
  if (!world_limits::Within(p.Velocity, world_limits::kMaxRoundSpeed)) return "faster than any round";
  if (!std::isfinite(p.Clock)) return "no clock";
  return nullptr;
}

}  // namespace

std::optional<NetGunFire> ReadGunFirePacket(const uint8_t* block, size_t size, int32_t sender) {
  std::optional<NetGunFire> p = NetGunFire::Read(block, size);
  const char* why = p ? Refusal(*p, sender) : "not a gun-fire message";
  if (!why) return p;
  char line[112];
  std::snprintf(line, sizeof line, "GUN - dropped a round from %X at reading: %s\n", static_cast<unsigned>(sender), why);
  platform::OutputDebugTrace(line);
  return std::nullopt;
}
