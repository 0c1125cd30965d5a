#pragma once
// A mission flies at most 16 aircraft, one per slot. A slot number names an
// aircraft in the mission file, the AI pilots' slot table, the network
// slot table and the network messages.

#include <cstdint>

inline constexpr int32_t kNumMissionSlots = 16;
