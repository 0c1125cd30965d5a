#pragma once
// The gun-fire message (NetGunFire, core/net_message.h) as the aircraft read
// it: one round of the human pilot's guns, sent to every player of a network
// game so that the round flies on their machines too.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/net_message.h"

// The message of a received block, or nothing unless the block holds exactly
// the kind's bytes, names its kind and the sender the session reports, names
// a shooter slot of 0..15 and a gun type of 0 or 115, starts within the
// world at a speed a round can have, and carries a finite clock; a block
// refused leaves a trace line naming its sender and why.
std::optional<NetGunFire> ReadGunFirePacket(const uint8_t* block, size_t size, int32_t sender);
