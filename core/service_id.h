#pragma once
// The services a pilot flies for. CGame::Service holds the one of the career
// in play; each pilot record names its own (CAFPlayerData::kService and the
// others). A programmer's test flight runs with no service.

#include <cstdint>

enum class ServiceId : int32_t {
  kNoService = 0,
  kAirForceService = 1,
  kNavyService = 2,
  kSovietService = 3,
};
using enum ServiceId;

// A service as the number a player file or a table's index holds, and back:
// the only ways between a service and a plain number.
constexpr int32_t ServiceNumber(ServiceId service) { return static_cast<int32_t>(service); }
constexpr ServiceId ServiceOfNumber(int32_t number) { return static_cast<ServiceId>(number); }
