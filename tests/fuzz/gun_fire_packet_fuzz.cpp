// The gun-fire packet reader on arbitrary blocks: the first four bytes are
// the sender the session reports, the rest the block. An accepted packet
// names that sender, a slot of 0..15 and a gun type of 0 or 115, and its
// fields, written back, give the block again.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/byte_order.h"
#include "sim/plane/gun_fire_packet.h"

namespace {

constexpr size_t kGunFireSize = NetLayoutSize<NetGunFire>();

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int32_t sender = platform::LoadLEInt32(data);
  const uint8_t* block = data + 4;
  const size_t blockSize = size - 4;
  const auto packet = ReadGunFirePacket(block, blockSize, sender);
  if (!packet) return 0;
  Require(blockSize == kGunFireSize);
  Require(packet->Header.From == sender && packet->Shooter >= 0 && packet->Shooter < 16);
  Require(packet->GunType == 0 || packet->GunType == 115);
  Require(std::isfinite(packet->X) && std::isfinite(packet->Velocity.x));
  uint8_t written[kGunFireSize] = {};
  packet->Write(written);
  // The two reserved words are not read.
  for (size_t at : {size_t(20), size_t(60)}) std::memcpy(written + at, block + at, 4);
  Require(std::memcmp(written, block, kGunFireSize) == 0);
  return 0;
}
