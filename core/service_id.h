#pragma once
// The services a pilot flies for. CGame::Service holds the one of the career
// in play; each pilot record names its own (CAFPlayerData::kService and the
// others). A programmer's test flight runs with no service.

#include <cstdint>

enum ServiceId : int32_t {
  kNoService = 0,
  kAirForceService = 1,
  kNavyService = 2,
  kSovietService = 3,
};
