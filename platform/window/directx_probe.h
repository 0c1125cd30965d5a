#pragma once
// The version check of start-up asks the platform which DirectX feature level
// it serves. Our layer serves the level of DirectX 5 (0x500).

#include <cstdint>

namespace platform {

constexpr uint32_t kDirectXVersion5 = 0x500;

inline uint32_t ServedDirectXVersion() { return kDirectXVersion5; }

}  // namespace platform
